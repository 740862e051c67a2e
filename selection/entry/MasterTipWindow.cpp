/*
 * Shows how far the player is from opening the master scenes and offers no start of its own.
 * OnCreated fills the title, the lock and the two progress lines, and only then opens the frame,
 * which handles arming and closing. PlayCloseFade adds the title's movement to the backdrop's
 * fade.
 */
#include "selection/entry/MasterTipWindow.h"

#include <string>

#include "core/config/GameSetting.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneInfo.h"

namespace vh {
namespace {

constexpr int kAchievementShortTextId = 1093;
constexpr int kAchievementMetTextId = 1094;
constexpr int kMoonShortTextId = 1095;
constexpr int kMoonMetTextId = 1096;

// Both texts take the same "value/goal" parameter, such as "120/300"; only the text id tells
// whether the goal is met.
void Line(LanguageTextBox* box, bool met, int metText, int shortText, int value, int goal) {
  if (!box) return;
  box->SetTextId(met ? metText : shortText);
  box->SetParams({std::to_string(value) + "/" + std::to_string(goal)});
}

}  // namespace

bool MasterTipWindow::OnCreated(const WindowParams& param) {
  const int* sceneId = ParamAt<int>(param, 0);
  SceneManager* scenes = SceneManager::GetSingleton();
  auto info = sceneId && scenes ? scenes->GetSceneInfo(*sceneId) : nullptr;
  PlayerData* record = CurrentRecord();
  const GameSetting* setting = GameSetting::GetSingleton();
  // The player's record and the settings are required, while an unknown scene only leaves the
  // title unset.
  if (!record || !setting) return false;
  if (TitleText && info) TitleText->SetTextId(info->Name);
  // The lock follows the record's own OpenMaster answer, not the two comparisons below.
  if (LockImage) LockImage->SetActive(!record->OpenMaster());
  Line(AchievementText.get(), record->achievementPoint >= setting->SecondModeAchievement(), kAchievementMetTextId,
       kAchievementShortTextId, record->achievementPoint, setting->SecondModeAchievement());
  // Moons of every colour count here, not the yellow ones that open the masters.
  const int moons = record->GetPlayerMoonCount(MoonSceneType::MST_ALL);
  Line(StarText.get(), moons >= setting->SecondModeMoon(), kMoonMetTextId, kMoonShortTextId, moons,
       setting->SecondModeMoon());
  if (TitleTextTP) {
    TitleTextTP->ResetToBeginning();
    TitleTextTP->PlayForward();
  }
  OpenFrame(ParamCallbackAt<Action>(param, 1));
  return true;
}

float MasterTipWindow::PlayCloseFade() {
  // Called for the backdrop's fade alone; its duration is dropped when there is a title, whose
  // duration then sets how long CloseTask waits.
  EntryWindow::PlayCloseFade();
  if (!TitleTextTP) return BackgroundTA ? BackgroundTA->duration : 0.0f;
  TitleTextTP->ResetToBeginning();
  TitleTextTP->PlayReverse();
  return TitleTextTP->duration;
}

void UnLockNextLevelWindow::DestroyMyself() { engine::Destroy(gameObject()); }

}  // namespace vh
