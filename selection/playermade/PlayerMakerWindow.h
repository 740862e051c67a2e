#pragma once
// The list of the scenes made by players: an endless list, one cell per row of sheet
// ScenePlayerMaker in turn; the like counts come from the game server and are kept for the
// run (refetched when older than CachedTime). A cell enters its scene after the download check,
// paying its stamina unless all its key actors are found; back returns to the main window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/RectTransform.h"
#include "ui/views/InitOnStart.h"
#include "ui/views/LoopScrollPrefabSource.h"
#include "ui/views/LoopScrollRect.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class ScenePlayerMakerInfo;

class PlayerMakerWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "PlayerMakerWindow";
  static constexpr const char* kUIGroup = "playermaker";
  static constexpr const char* kSubmitWindow = "SubmitTipsWindow";
  static constexpr const char* kSubmitGroup = "PlayerMaker";
  static constexpr const char* kNoRowsLog = "Player-made scenes: no rows";

  engine::Ref<LoopScrollRect> PlayerMakerList;
  engine::Ref<engine::RectTransform> PlayerMakerContent;
  engine::Ref<InitOnStart> initOnStart;
  engine::Ref<engine::RectTransform> BgSprite;
  engine::Ref<engine::GameObject> BackButton;
  engine::Ref<engine::GameObject> SubmitButton;
  std::int64_t CachedTime = 300;

  // The row shown at list index i: i modulo the rows, never negative; -1 without rows.
  static int RowOf(int index, int rows);

  bool OnCreated(const WindowParams& param) override;
  // The back key does what the back button does.
  void OnBackClick() override { OnBack(); }
  void OnBack();
  void OnSubmitClick();
  // The cells' enter action.
  void EnterScene(int row);
  int StartIndex() const { return mStartIndex; }
  bool FetchingLikes() const { return mFetching; }

 private:
  void FillCell(engine::Transform* cell, int index);
  void PlayRow(const std::shared_ptr<const ScenePlayerMakerInfo>& row);
  void DeletePool();
  engine::Task FetchLikes(std::vector<std::string> names);

  std::shared_ptr<LoopScrollPrefabSource> mSource;
  int mStartIndex = 0;
  bool mFetching = false;
};

}  // namespace vh
