/*
 * Turns a paid hint into the removal of one background layer. OnHint pays, OnDecreasePaid starts
 * the gloves effect, and a callback of that effect calls RemoveLayer, which moves mCurrentLevel
 * on.
 */
#include "modes/timed/SceneDecreaseLogic.h"

#include "core/events/GameFollow.h"
#include "platform/object/World.h"
#include "scene/effects/DecreaseEffect.h"
#include "scene/root/Scene.h"
#include "ui/screen/UIUtility.h"

namespace vh {

void SceneDecreaseLogic::OnHint() {
  if (!CanTakeHint()) return;
  engine::Ref<SceneDecreaseLogic> self(this);
  PayClockHint([self](bool adWhenEnd, bool hint) {
    if (self) self->OnDecreasePaid(adWhenEnd, hint);
  });
}

// The advert choice is kept even when no hint was given, because WaitAdWhenEnd reads it after the
// mission.
void SceneDecreaseLogic::OnDecreasePaid(bool adWhenEnd, bool hint) {
  mAdWhenEnd = adWhenEnd;
  if (!hint) return;
  Scene* scene = SceneRoot();
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnUseHint(scene ? scene->SceneInfo() : nullptr);
  TimeoutWindow* window = mTimeoutWindow.get();
  if (window) window->DisableHintButton(true);
  engine::GameObject* gloves = UIUtility::CreateGameObject(kGlovesTemplate, kGlovesGroup);
  auto* effect = gloves ? gloves->GetComponent<DecreaseEffect>() : nullptr;
  if (!effect) {
    // Without the effect the layer goes at once.
    if (gloves) engine::Destroy(gloves);
    RemoveLayer();
    if (window) window->ShowHintButton(false);
    return;
  }
  if (window) gloves->transform()->SetParent(window->transform(), false);
  UIUtility::SetZero(gloves);
  if (window && window->DecreaseImage) gloves->transform()->SetPosition(window->DecreaseImage->transform()->position());
  // The effect can outlast the logic or its own object, so the callbacks hold references and test
  // them before use.
  engine::Ref<SceneDecreaseLogic> self(this);
  engine::Ref<engine::GameObject> object(gloves);
  effect->Show(
      [object] {
        if (object) engine::Destroy(object.get());
      },
      [self] {
        SceneDecreaseLogic* logic = self.get();
        if (!logic) return;
        logic->RemoveLayer();
        if (logic->mTimeoutWindow) logic->mTimeoutWindow->ShowHintButton(false);
      });
}

// Layers go in list order. With 3 nodes, levels 0, 1 and 2 each switch one off, and at level 3 the
// call does nothing. A null node still uses up its level.
void SceneDecreaseLogic::RemoveLayer() {
  Scene* scene = SceneRoot();
  if (!scene || mCurrentLevel >= static_cast<int>(scene->LogicBackgroundNodes.size())) return;
  if (engine::GameObject* layer = scene->LogicBackgroundNodes[static_cast<std::size_t>(mCurrentLevel)].get()) layer->SetActive(false);
  ++mCurrentLevel;
}

}  // namespace vh
