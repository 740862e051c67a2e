/*
 * Works out which scene a carousel row stands for and whether the player may enter it. Refresh
 * takes the main scene from the window, finds the row's level and the one before it by colour, and
 * then lets CheckSceneData make the player's record if that earlier level is won. The two Check
 * queries rely on the levels Refresh has stored.
 */
#include "selection/entry/LevelSelectItem.h"

#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "selection/entry/SceneWindow.h"

namespace vh {
namespace {

// The chain runs yellow, red, blue, purple, so purple looks back to blue. Yellow has nothing
// before it and gives MST_Illegal, which Refresh turns into a null level.
MoonSceneType PreviousColour(MoonSceneType type) {
  switch (type) {
    case MoonSceneType::MST_Red: return MoonSceneType::MST_Yellow;
    case MoonSceneType::MST_Blue: return MoonSceneType::MST_Red;
    case MoonSceneType::MST_Purple: return MoonSceneType::MST_Blue;
    default: return MoonSceneType::MST_Illegal;
  }
}

}  // namespace

void LevelSelectItem::Start() { Refresh(); }

namespace {
SceneData* RecordOf(const std::shared_ptr<const SceneInfo>& info) {
  PlayerData* record = CurrentRecord();
  return record && info ? record->GetScene(info->SceneName()) : nullptr;
}
}  // namespace

SceneData* LevelSelectItem::CurrSceneData() const { return RecordOf(CurrSceneInfo); }
SceneData* LevelSelectItem::PrevSceneData() const { return RecordOf(PrevSceneInfo); }

void LevelSelectItem::Refresh() {
  vh::SceneWindow* window = SceneWindow.get();
  // The row may start before the window has its scene; SceneWindow calls Refresh again when such a
  // row is centred.
  if (!window || !window->MainSceneInfo()) return;
  MainSceneInfo = window->MainSceneInfo();
  SceneManager* scenes = SceneManager::GetSingleton();
  auto levelOf = [&](MoonSceneType colour) -> std::shared_ptr<const SceneInfo> {
    if (colour == MoonSceneType::MST_Yellow) return MainSceneInfo;
    if (colour == MoonSceneType::MST_Illegal || !scenes) return nullptr;
    return scenes->GetMoonSceneInfo(MainSceneInfo->SceneId, colour);
  };
  CurrSceneInfo = levelOf(SelectLevelType);
  PrevSceneInfo = levelOf(PreviousColour(SelectLevelType));
  CheckSceneData();
}

void LevelSelectItem::CheckSceneData() {
  PlayerData* record = CurrentRecord();
  // Yellow is left out because SceneWindow::OnCreated makes that record.
  if (!record || !CurrSceneInfo || SelectLevelType == MoonSceneType::MST_Yellow) return;
  const SceneData* previous = PrevSceneData();
  // Without this record SceneWindow::OnStartButtonClick would refuse to start the level.
  if (previous && previous->success != 0) record->GetOrNewScene(CurrSceneInfo->SceneName());
}

bool LevelSelectItem::CheckOpenStatus() const { return CurrSceneInfo && CurrSceneInfo->Enable == 1; }

bool LevelSelectItem::CheckCanEnter() const {
  const SceneData* previous = PrevSceneData();
  return SelectLevelType == MoonSceneType::MST_Yellow || (previous && previous->success != 0);
}

}  // namespace vh
