#pragma once
// The result of one scene of every family but the masters: what the play earned, booked once
// when the window opens, with the double-gold advert and the way back to the selector.
#include <cstdint>
#include <memory>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "scene/data/SceneInfo.h"
#include "selection/result/DoubleGoldOffer.h"
#include "selection/widgets/MoonList.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace engine {
struct PointerEventData;
}

namespace vh {

class SceneData;

class MoonAwardWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "MoonAwardWindow";
  static constexpr const char* kUIGroup = "scenespritelist";
  static constexpr int kMoonTipsTextId = 1107;

  engine::Ref<vh::MoonList> MoonList;
  engine::Ref<engine::GameObject> StarNode;
  engine::Ref<engine::GameObject> TimeImage;
  engine::Ref<engine::Text> StarText;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::GameObject> MoonTipsNode;
  engine::Ref<engine::GameObject> StarTipsNode;
  engine::Ref<LanguageTextBox> StarTipsText;
  engine::Ref<engine::GameObject> ExpNode;
  engine::Ref<engine::Text> ExpText;
  engine::Ref<engine::Text> GoldText;
  engine::Ref<engine::GameObject> AdNode;
  engine::Ref<engine::GameObject> NoAdNode;
  engine::Ref<engine::GameObject> DoubleGoldButton;
  engine::Ref<engine::GameObject> ExitButton;
  engine::Ref<engine::GameObject> ExitButton2;

  // Positions: 0 int stars or seconds, 1 int found in this play, 2 int moon level, 3 SceneData*,
  // 4 optional int extra gold.
  bool OnCreated(const WindowParams& param) override;
  // The result is left only through its buttons.
  void OnBackClick() override {}

  int AwardGold() const { return mAwardGold; }
  std::uint32_t AwardExp() const { return mExp; }
  void DoubleGold_Click(engine::PointerEventData&);
  void Exit_Click(engine::PointerEventData&);

 private:
  void NormalLayout(const SceneInfo& info, int shown, int found, int extra);
  void SpecialLayout(const SceneInfo& info, int shown, int extra, bool withTime);
  void TowerLayout(const SceneInfo& info, int extra);
  void WriteAwards();

  SceneInfo::ProtoType mType = SceneInfo::ProtoType::PT_Illegal;
  int mMoonLevel = 0;
  int mAwardGold = 0;
  std::uint32_t mExp = 0;
  std::shared_ptr<const SceneInfo> mSceneInfo;
  std::string mSceneName;
  DoubleGoldOffer mDoubleGold;
};

}  // namespace vh
