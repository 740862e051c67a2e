/*
 * Fills the grid with a single counter made from a template, ties it to the scene and lowers its
 * number on each SetItemState call.
 */
#include "scene/hud/SceneSpriteDayNightCountWindow.h"

#include "scene/hud/CountText.h"

namespace vh {

void SceneSpriteDayNightCountWindow::AddSceneSprite(const std::vector<engine::Ref<Actor>>& actors) {
  engine::GameObject* object = CreateUI(kIconTemplate, UIParam() ? UIParam()->Grid.get() : nullptr);
  mIconGo = object;
  mItem = object ? object->GetComponent<SceneSpriteDayNightIconCount>() : nullptr;
  if (SceneSpriteDayNightIconCount* item = mItem.get()) item->Initial(SceneRoot());
  // Comes last because the base starts the coroutine that measures the grid and raises the HUD; it
  // runs even when no counter was made.
  SceneUIBase::AddSceneSprite(actors);
}

void SceneSpriteDayNightCountWindow::SetItemState(Actor*, ActorIconState, float) {
  // Actor, state and time are ignored: the call itself counts as one find.
  if (SceneSpriteDayNightIconCount* item = mItem.get()) LowerCount(item->itemcount.get());
}

}  // namespace vh
