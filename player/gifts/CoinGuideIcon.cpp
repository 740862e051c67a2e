/*
 * Ties an actor's guide icon to two stored box flags whose keys are built from the scene and actor
 * names. ActorInitial subscribes to the scene and the speech bubble; the scene event then forms
 * the keys and hides the icon if both boxes are opened. When the bubble starts to fade out, the
 * choice window is opened with those keys and a callback that sets the icon again from the flags.
 */
#include "player/gifts/CoinGuideIcon.h"

#include "core/events/GlobalEventName.h"
#include "platform/object/GameObject.h"
#include "player/gifts/GoldSilverWindow.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ActorMessages.h"
#include "scene/data/SceneInfo.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

void CoinGuideIcon::ActorInitial(Actor* actor) {
  mActor = actor;
  IScene* scene = actor ? actor->SceneRoot() : nullptr;
  // An actor may be initialised again (a rebind): each handler is held once.
  const auto onScene = EventCallback::OnEventResponseHandler::Bind(this, &CoinGuideIcon::OnSceneInitial);
  // The old scene has to be left before mSceneRoot is overwritten, as that is the reference used
  // to reach it.
  if (IScene* old = mSceneRoot.get()) old->EventHandler().UnregisterJsonEvent(GlobalEventName::EventName_SceneInitial, onScene);
  mSceneRoot = scene;
  if (scene) scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_SceneInitial, onScene);
  if (ActorBubble* bubble = Bubble.get()) {
    const auto onBubble = engine::Callback<void(engine::GameObject*, FadeState)>::Bind(this, &CoinGuideIcon::OnBubbleFinished);
    bubble->BubbleFinished.Remove(onBubble);
    bubble->BubbleFinished.Add(onBubble);
  }
}

// A missing scene or actor adds an empty part. For scene "Park" and actor "Box1" each key is its
// own prefix followed by "ParkBox1", so renaming either one loses sight of the stored flags.
void CoinGuideIcon::FormNames() {
  IScene* scene = mSceneRoot.get();
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  const Actor* actor = mActor.get();
  const std::string sceneName = info ? info->SceneName() : std::string();
  const std::string actorName = actor ? actor->Name : std::string();
  // Plain concatenation: the box choice window stores under the same keys.
  mGoldName = std::string(GlobalEventName::Key_PreGoldTreaureBox) + sceneName + actorName;
  mSilverName = std::string(GlobalEventName::Key_PreSilverTreaureBox) + sceneName + actorName;
}

bool CoinGuideIcon::BothOpened() const {
  return GoldSilverWindow::IsClaimed(mGoldName) && GoldSilverWindow::IsClaimed(mSilverName);
}

void CoinGuideIcon::ShowGuideIcon(bool show) {
  if (engine::Image* icon = GuideIcon.get()) icon->gameObject()->SetActive(show);
}

void CoinGuideIcon::OnSceneInitial(const std::any&) {
  FormNames();
  if (BothOpened()) ShowGuideIcon(false);
}

// A click hides the icon even while boxes are closed; RefreshAfterChoice shows it again if one
// still is.
void CoinGuideIcon::ActorClick() { ShowGuideIcon(false); }

bool CoinGuideIcon::ReceiveMessage(std::string_view name, const std::any&) {
  if (name != kActorClickMessage) return false;
  ActorClick();
  return true;
}

void CoinGuideIcon::OnBubbleFinished(engine::GameObject*, FadeState state) {
  // One id of 0 is enough to turn the choice off for both boxes.
  if (state != FadeState::FadeOutBegin || GlodPackageId == 0 || SilverPackageId == 0) return;
  // The bubble may fade before the scene event has formed the keys, so they are formed here when
  // needed.
  if (mGoldName.empty()) FormNames();
  if (BothOpened()) return;
  WindowManager* windows = WindowManager::GetSingleton();
  WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) return;
  // Order and types must match what GoldSilverWindow::OnCreated reads; it takes the package ids as
  // strings, hence the conversion.
  stack->CreateWindow(GoldSilverWindow::kWindowName, GoldSilverWindow::kUIGroup,
                      WindowParams{mGoldName, mSilverName, std::to_string(GlodPackageId), std::to_string(SilverPackageId),
                                   Action::Bind(this, &CoinGuideIcon::RefreshAfterChoice)});
}

void CoinGuideIcon::RefreshAfterChoice() { ShowGuideIcon(!BothOpened()); }

}  // namespace vh
