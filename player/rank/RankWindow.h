#pragma once
// The rankings page of the main window: thirteen boards of the game server, page by page. Each
// board's list is fetched with "LoadRankReq" and kept for the process (every page instance
// shares it) for RankCacheTime seconds; the player's own result is placed into the list shown;
// weekly boards count down to their clearing and let the player claim last week's award.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/profile/ProfileIcon.h"
#include "player/rank/PlayerMiniInfo.h"
#include "player/rank/RankData.h"
#include "player/rank/RankInfo.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/views/ScrollRectLoopModifier.h"
#include "ui/windows/IMainWinItem.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class RankWindow : public engine::Component, public IMainWinItem {
 public:
  static constexpr const char* kTemplateName = "RankWindow";
  static constexpr const char* kCheckName = "OnRankList";

  enum RankType {
    RT_SuperMarketWeek,
    RT_EndlessWeek,
    RT_GarbageWeek,
    RT_ScreamingWeek,
    RT_SurvivalWeek,
    RT_AdventureWeek,
    RT_PassThroughWeek,
    RT_SuperMarketHistory,
    RT_EndlessHistory,
    RT_ScreamingHistory,
    RT_SurvivalHistory,
    RT_AdventureHistory,
    RT_PassThroughHistory,
  };

  // Set in the editor.
  std::vector<RankInfo> RankInfoList;
  std::vector<ColorPair> MainColors;
  std::vector<ColorPair> MinorColors;
  std::int64_t RankCacheTime = 600;
  int ScrollModifierItemCount = 16;
  engine::Ref<LanguageTextBox> Title;
  engine::Ref<LanguageTextBox> TimeTitle;
  engine::Ref<engine::GameObject> AwardButton;
  engine::Ref<engine::Image> AwardButtonImage;
  engine::Ref<LanguageTextBox> AwardButtonText;
  std::vector<engine::Color> AwardButtonColor;
  engine::Ref<engine::Text> RankingText;
  engine::Ref<engine::Text> ScoresText;
  engine::Ref<engine::Image> RankIcon;
  engine::Ref<vh::ProfileIcon> ProfileIcon;
  engine::Ref<engine::RectTransform> Grid;
  engine::Ref<ScrollRectLoopModifier> ScrollRectModifier;
  engine::Ref<engine::CanvasGroup> LeftButton;
  engine::Ref<engine::CanvasGroup> RightButton;
  engine::Ref<engine::GameObject> RankNode;
  engine::Ref<engine::GameObject> WaitNetNode;
  engine::Ref<engine::GameObject> NetFailedNode;
  engine::Ref<engine::RectTransform> BgSprite;

  // The caches every page instance shares, one element per board; null until loaded.
  static std::vector<std::optional<std::vector<PlayerMiniInfo>>>& sRankCache();
  static std::vector<std::int64_t>& sRankCacheTimeStamp();
  static std::vector<std::optional<RankData>>& sRankData();
  // Forgets the caches, as a new process would.
  static void ResetCache();

  void Initial(WindowBase* winBase) override;
  void OnMainWinItemShow() override;
  void OnMainWinItemHide() override {}
  void ItemRelease() override {}

  void RefreshRankData();
  void ShowRank(int rankInfoId);
  void RefreshList(int rankInfoId);
  // The own result as the player record holds it.
  std::uint32_t GetRankScores(int rankInfoId);
  static std::string FormatScores(int rankInfoId, std::uint32_t scores);
  static std::string GetRankScoresStr(int rankInfoId, std::uint32_t scores) { return FormatScores(rankInfoId, scores); }
  static std::uint32_t GetRankSvrScores(int rankInfoId, std::uint32_t scores);
  const RankInfo* GetRankInfo(const std::string& type) const;
  void CheckBtnStatus();
  void LeftButton_Click(engine::PointerEventData&);
  void RightButton_Click(engine::PointerEventData&);
  void AwardButton_Click(engine::PointerEventData&);
  void ScrollRectModifier_ChildChange(int id, engine::Transform* row);

  int rankIndex() const { return mRankIndex; }

 private:
  static engine::Task LoadTask(engine::Ref<RankWindow> page, int rankInfoId, std::string rankType);
  static engine::Task ClaimTask(engine::Ref<RankWindow> page, int rankInfoId, RankInfo info);
  // Tasks that must finish after the page has gone run on the global object.
  static engine::Component* LastingHost();
  engine::Task Countdown();
  void RedrawTime();
  void ShowNodes(bool rank, bool wait, bool failed);
  void MoveTo(int rankInfoId);
  const ColorPair& ColorsOfRow(int row) const;
  void DrawAwardButton(const RankData& data);

  int mRankIndex = 0;
  bool mHasRefreshedList = false;
  bool mNeedRefreshTimeText = false;
  engine::Ref<WindowBase> mWindowBase;
  engine::TaskHandle mCountdown;
};

}  // namespace vh
