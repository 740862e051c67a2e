/*
 * Fills the HUD grid and plays the find sequence on its icons. The list window makes an icon for
 * each actor still alive and files it under the actor's name, the key by which Item and
 * SetItemState find it later; the count window keeps a single counter in mItem instead. Taps from
 * both meet in OnIconItemClick, and finds from both run through the ChangeItemState coroutine.
 */
#include "scene/hud/SceneSpriteListWindow.h"

#include <string>

#include "core/events/GlobalEventName.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneInfo.h"
#include "scene/hud/CountText.h"
#include "scene/root/Scene.h"

namespace vh {
namespace {

engine::GameObject* GridOf(const SceneUIBase& hud) { return hud.UIParam() ? hud.UIParam()->Grid.get() : nullptr; }

}  // namespace

void SceneSpriteListWindow::AddSceneSprite(const std::vector<engine::Ref<Actor>>& actors) {
  int id = 0;
  for (const engine::Ref<Actor>& actor : actors) {
    // Index counts from 1, as GetItemInScreen expects when it places a cell by index - 1.
    ++id;
    if (!actor) continue;
    engine::GameObject* object = CreateUI(kIconTemplate, GridOf(*this));
    auto* item = object ? object->GetComponent<SceneSpriteIconItem>() : nullptr;
    if (!item) continue;
    // The handler keeps a Ref and tests it, so a tap that comes after the item is gone does
    // nothing.
    engine::Ref<SceneSpriteIconItem> ref(item);
    DynamicEventGameObject::Get(object)->Click.Add([this, ref](engine::PointerEventData&) {
      if (ref) OnIconItemClick(ref.get());
    });
    object->SetName(actor->Name);
    item->Index = id;
    GetItemMap()[actor->Name] = object;
    item->Initial(actor.get());
  }
  // Follows the loop because the base starts the rise, which measures the grid with its icons in
  // place.
  SceneUIBase::AddSceneSprite(actors);
}

SceneSpriteIconItem* SceneSpriteListWindow::Item(const std::string& actorName) {
  auto it = GetItemMap().find(actorName);
  engine::GameObject* object = it == GetItemMap().end() ? nullptr : it->second.get();
  return object ? object->GetComponent<SceneSpriteIconItem>() : nullptr;
}

void SceneSpriteListWindow::OnIconItemClick(SceneSpriteIconItem* item) {
  // The others are lowered before this one is raised; the other way round, the cancel would lower
  // it again. An icon that is already up stays up, but the scene hears of each tap.
  if (!item->Selected()) {
    CancelAllSelected();
    item->Selected(true);
  }
  if (Scene* scene = SceneRoot()) scene->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_IconClick, item->Actor.get());
}

void SceneSpriteListWindow::CancelAllSelected() {
  for (auto& [name, object] : GetItemMap())
    if (auto* item = object ? object->GetComponent<SceneSpriteIconItem>() : nullptr) item->Selected(false);
  SceneUIBase::CancelAllSelected();
}

void SceneSpriteListWindow::SetItemState(Actor* actor, ActorIconState state, float cancelTime) {
  SceneSpriteIconItem* item = actor ? Item(actor->Name) : nullptr;
  if (!item) return;
  engine::StartCoroutine(this, ChangeItemState(engine::Ref<SceneSpriteIconItem>(item), state, cancelTime));
}

// Scrolls, raises the icon, then changes its look, with the first two steps timed by the part
// list. With 0.5 s to show and 0.3 s to change, the new look comes about 0.8 s after the start.
// The item is tested again after each wait because it may be destroyed meanwhile.
engine::Task SceneSpriteListWindow::ChangeItemState(engine::Ref<SceneSpriteIconItem> item, ActorIconState state, float cancelTime) {
  const float showTime = UIParam() ? UIParam()->ShowItemInScreenTime : 0.0f;
  const float changeTime = UIParam() ? UIParam()->ChangeItemStateTime : 0.0f;
  if (!item) co_return;
  ShowItemInScreen(item->Index, showTime);
  co_await engine::WaitForSeconds{showTime};
  if (!item) co_return;
  // Starts a coroutine of its own, so cancelTime and changeTime run side by side.
  item->SelectedByAutoCancel(cancelTime);
  co_await engine::WaitForSeconds{changeTime};
  if (item) item->SetState(state);
}

void SceneSpriteCountWindow::AddSceneSprite(const std::vector<engine::Ref<Actor>>& actors) {
  engine::GameObject* object = CreateUI(kIconTemplate, GridOf(*this));
  mIconGo = object;
  mItem = object ? object->GetComponent<SceneSpriteIconCount>() : nullptr;
  if (SceneSpriteIconCount* item = mItem.get()) {
    engine::Ref<SceneSpriteIconCount> ref(item);
    DynamicEventGameObject::Get(object)->Click.Add([this, ref](engine::PointerEventData&) {
      if (ref) OnIconItemClick(ref.get());
    });
    const vh::SceneInfo* row = SceneRoot() ? SceneRoot()->SceneInfo() : nullptr;
    // The starting number is the scene row's Mission text, not the size of the actor list.
    if (item->itemcount && row) item->itemcount->SetText(row->Mission);
  }
  SceneUIBase::AddSceneSprite(actors);
}

void SceneSpriteCountWindow::SetItemState(Actor*, ActorIconState state, float cancelTime) {
  SceneSpriteIconCount* item = mItem.get();
  if (!item) return;
  // The number drops at once, ahead of the scroll and the raise. The actor isn't used, since one
  // counter stands for them all.
  LowerCount(item->itemcount.get());
  engine::StartCoroutine(this, ChangeItemState(engine::Ref<SceneSpriteIconItem>(item), state, cancelTime));
}

void SceneSpriteCountWindow::CancelAllSelected() {
  if (SceneSpriteIconCount* item = mItem.get()) item->Selected(false);
  // Goes straight to the base, past the list window's walk through the item map, because this
  // class holds its counter in mItem.
  SceneUIBase::CancelAllSelected();
}

}  // namespace vh
