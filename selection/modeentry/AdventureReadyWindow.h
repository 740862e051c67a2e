#pragma once
// Before each adventure round: a coin toss offers either three scenes with a prop already
// given or the props for a scene already given; the pick fades the other icons, plays the
// chosen one's clip, waits DelayTime and reports (scene id, prop) once. The window never closes
// itself and ignores the back key; the caller destroys it at the next round's fade-in. Destroyed
// before a pick, it runs the caller's onGone instead, so no caller waits for ever.
#include <memory>
#include <vector>

#include "core/startup/GamePropRecords.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class AdventureData;

class AdventureReadyWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "AdventureReadyWindow";
  static constexpr const char* kUIGroup = "adventureready";
  static constexpr int kOfferedScenes = 3;
  static constexpr const char* kGoneUnpickedLog = "Adventure choice window gone before a pick";
  using Chosen = engine::Callback<void(int sceneId, GamePropType prop)>;

  std::vector<engine::Ref<engine::Image>> SceneImageList;
  std::vector<engine::Ref<LanguageTextBox>> SceneTextList;
  std::vector<engine::Ref<engine::Animator>> SceneAniList;
  std::vector<engine::Ref<engine::Image>> PropImageList;
  std::vector<engine::Ref<LanguageTextBox>> PropTextList;
  std::vector<engine::Ref<engine::Animator>> PropAniList;
  std::vector<GamePropType> PropList;
  float DelayTime = 0.5f;

  // The coin toss: a draw above 0.5 offers the scenes, so the props win a tie.
  static bool PicksScene(float toss) { return toss > 0.5f; }

  // Positions: 0 shared_ptr<AdventureData>, 1 Chosen, 2 Action onGone (optional).
  bool OnCreated(const WindowParams& param) override;
  // The back key would leave the caller waiting: it does nothing here.
  void OnBackClick() override {}
  void OnDestroy() override;

  void SceneListIcon_Click(int index);
  void PropListIcon_Click(int index);
  bool SelectType() const { return mSelectType; }
  const std::vector<int>& SceneList() const { return mSceneList; }
  bool Picked() const { return mPicked; }

 private:
  void ShowScene(std::size_t slot, int sceneId);
  void ShowProp(std::size_t slot, GamePropType prop);
  void Pick(std::size_t sceneIndex, std::size_t propIndex);
  engine::Task PlayAni(std::vector<engine::Ref<engine::Animator>> list, std::size_t chosen, bool* finished);
  engine::Task AniFinish(int sceneId, GamePropType prop);

  GamePropSprite mPropSprite;
  GamePropText mPropText;
  bool mSceneAniFinished = false;
  bool mPropAniFinished = false;
  bool mSelectType = false;
  bool mPicked = false;
  bool mReported = false;
  std::vector<int> mSceneList;
  std::shared_ptr<AdventureData> mAdventureData;
  Chosen mUserSelectFunc;
  Action mGoneFunc;
};

}  // namespace vh
