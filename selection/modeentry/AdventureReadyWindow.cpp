/*
 * Runs the choice before an adventure round, from the draw of what is offered to the single report
 * back. OnCreated settles which kind is the choice, fills the icons and binds taps on that kind
 * only. A tap reaches Pick, which starts one PlayAni for the scenes, one for the props, and
 * AniFinish, which waits for both and then calls the caller's function. mPicked blocks further
 * taps, while mReported tells OnDestroy whether the caller has had its answer.
 */
#include "selection/modeentry/AdventureReadyWindow.h"

#include "core/startup/GameProcedure.h"
#include "core/startup/GlobalObjects.h"
#include "modes/adventure/AdventureData.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/math/Random.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/SpriteFromAsset.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneInfo.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"

namespace vh {

namespace {

const GlobalResHelper* UiResources() {
  GlobalObjects* global = GlobalObjects::GetSingleton();
  auto* procedure = global ? dynamic_cast<GameProcedure*>(global->GameProcedure.get()) : nullptr;
  return procedure ? procedure->GlobalUIResHelper() : nullptr;
}

// Gives null both for an index past the end and for an empty Ref, so lists of unequal length need
// just one check at the point of use.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

template <class T>
void Hide(const std::vector<engine::Ref<T>>& list, std::size_t index) {
  if (T* item = At(list, index)) item->gameObject()->SetActive(false);
}

}  // namespace

bool AdventureReadyWindow::OnCreated(const WindowParams& param) {
  if (const GlobalResHelper* resources = UiResources()) {
    mPropSprite = resources->PropSprite;
    mPropText = resources->PropText;
  }
  // True makes the scenes the choice and the prop the given part; false is the reverse. The click
  // methods check it again.
  mSelectType = PicksScene(engine::Random::value());
  const auto* data = ParamAt<std::shared_ptr<AdventureData>>(param, 0);
  mUserSelectFunc = ParamCallbackAt<Chosen>(param, 1);
  mGoneFunc = ParamCallbackAt<Action>(param, 2);
  std::optional<std::vector<int>> scenes = data && *data ? (*data)->GenerateRandomScene(kOfferedScenes) : std::nullopt;
  if (!scenes || !mUserSelectFunc || PropList.empty()) {
    engine::Debug::LogError("Adventure choice window without run data, three sub-scenes or props");
    return false;
  }
  mAdventureData = *data;
  mSceneList = std::move(*scenes);
  // The icons below and Pick both read PropList by index, so this comes first: the order it leaves
  // is the one shown and reported.
  AdventureData::GenerateRandomProp(PropList);

  engine::Ref<AdventureReadyWindow> self(this);
  auto bind = [self](engine::Component* icon, bool scene, int index) {
    if (!icon) return;
    DynamicEventGameObject::Get(icon->gameObject())->Click.Add([self, scene, index](engine::PointerEventData&) {
      AdventureReadyWindow* window = self.get();
      if (!window) return;
      if (scene)
        window->SceneListIcon_Click(index);
      else
        window->PropListIcon_Click(index);
    });
  };
  // The given part sits in slot 0 without a tap handler, and its other slots are hidden. With a
  // toss of 0.7, a tap on the third scene icon leads to Pick(2, 0), which reports mSceneList[2]
  // with PropList[0].
  if (mSelectType) {
    ShowProp(0, PropList.front());
    for (std::size_t i = 1; i < PropImageList.size(); ++i) Hide(PropImageList, i);
    for (std::size_t i = 0; i < SceneImageList.size() && i < mSceneList.size(); ++i) {
      ShowScene(i, mSceneList[i]);
      bind(At(SceneImageList, i), true, static_cast<int>(i));
    }
  } else {
    ShowScene(0, mSceneList.front());
    for (std::size_t i = 1; i < SceneImageList.size(); ++i) Hide(SceneImageList, i);
    // Stops at the shorter list: with five icons and three props, slots 0 to 2 are filled and
    // bound.
    for (std::size_t i = 0; i < PropImageList.size() && i < PropList.size(); ++i) {
      ShowProp(i, PropList[i]);
      bind(At(PropImageList, i), false, static_cast<int>(i));
    }
  }
  return true;
}

// A missing scene row leaves the slot's icon and text as they were and only logs a warning; the
// slot can still be picked.
void AdventureReadyWindow::ShowScene(std::size_t slot, int sceneId) {
  SceneManager* scenes = SceneManager::GetSingleton();
  std::shared_ptr<const SceneInfo> row = scenes ? scenes->GetSceneInfo(sceneId) : nullptr;
  if (!row) {
    engine::Debug::LogWarning("Adventure choice without a scene row: " + std::to_string(sceneId));
    return;
  }
  if (engine::Image* image = At(SceneImageList, slot)) image->SetSprite(UIUtility::CreateSprite(row->Icon, kUIGroup));
  if (LanguageTextBox* text = At(SceneTextList, slot)) text->SetTextId(row->Name);
}

void AdventureReadyWindow::ShowProp(std::size_t slot, GamePropType prop) {
  if (engine::Image* image = At(PropImageList, slot))
    if (auto sprite = mPropSprite.Get(prop)) image->SetSprite(engine::MakeSprite(*sprite, ""));
  if (LanguageTextBox* text = At(PropTextList, slot)) text->SetTextId(mPropText.Get(prop));
}

// The range check here protects the unchecked mSceneList[sceneIndex] in Pick; prop index 0 exists
// because OnCreated refuses an empty PropList.
void AdventureReadyWindow::SceneListIcon_Click(int index) {
  if (!mSelectType || index < 0 || static_cast<std::size_t>(index) >= mSceneList.size()) return;
  Pick(static_cast<std::size_t>(index), 0);
}

void AdventureReadyWindow::PropListIcon_Click(int index) {
  if (mSelectType || index < 0 || static_cast<std::size_t>(index) >= PropList.size()) return;
  Pick(0, static_cast<std::size_t>(index));
}

void AdventureReadyWindow::Pick(std::size_t sceneIndex, std::size_t propIndex) {
  // One report: later taps are ignored.
  if (mPicked) return;
  mPicked = true;
  // The two animations run side by side, each with its own flag, because their fades and clips can
  // differ in length.
  engine::StartCoroutine(this, PlayAni(SceneAniList, sceneIndex, &mSceneAniFinished));
  engine::StartCoroutine(this, PlayAni(PropAniList, propIndex, &mPropAniFinished));
  engine::StartCoroutine(this, AniFinish(mSceneList[sceneIndex], PropList[propIndex]));
}

// Fades the icons that were not chosen, then plays the first clip of the chosen one. The list is
// taken by value, so the coroutine has its own copy across its waits.
engine::Task AdventureReadyWindow::PlayAni(std::vector<engine::Ref<engine::Animator>> list, std::size_t chosen,
                                           bool* finished) {
  float fade = 0.0f;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i == chosen || !list[i]) continue;
    if (auto* tween = list[i]->GetComponent<engine::TweenAlpha>()) {
      tween->PlayForward();
      fade = tween->duration;
    }
  }
  engine::WaitForSeconds fading{fade};
  co_await fading;
  // Stays 0 when the chosen slot has no animator or no clip; the flag is still set at the end, so
  // AniFinish does not wait for ever.
  float clipLength = 0.0f;
  if (engine::Animator* animator = At(list, chosen)) {
    const engine::RuntimeAnimatorController* controller = animator->runtimeAnimatorController();
    if (controller && !controller->animationClips.empty()) {
      const engine::AnimationClip& clip = controller->animationClips.front();
      animator->Play(clip.name);
      clipLength = clip.length;
    }
  }
  engine::WaitForSeconds playing{clipLength};
  co_await playing;
  *finished = true;
}

engine::Task AdventureReadyWindow::AniFinish(int sceneId, GamePropType prop) {
  engine::WaitUntil both([this] { return mSceneAniFinished && mPropAniFinished; });
  co_await both;
  engine::WaitForSeconds delay{DelayTime};
  co_await delay;
  // Set before the call because the caller may destroy this window from inside it, and OnDestroy
  // must not then report it as gone.
  mReported = true;
  mUserSelectFunc(sceneId, prop);
}

void AdventureReadyWindow::OnDestroy() {
  // Tests mReported rather than mPicked, so a window destroyed after the tap but during the
  // animations also takes this path.
  if (!mReported && mUserSelectFunc) {
    engine::Debug::LogWarning(kGoneUnpickedLog);
    if (mGoneFunc) mGoneFunc();
  }
  WindowBase::OnDestroy();
}

}  // namespace vh
