/*
 * Connects the main window's home page with the home scene, which is loaded separately and reached
 * through HomeManager. Showing and hiding the page is passed on to the current scene, if there is
 * one. Speech bubbles go round in a circle: ShowSceneDialog takes one from the cache and lists it
 * as active, and TextOfActorFinished takes it off the list and returns it once it has faded out.
 */
#include "home/scene/HomeWindow.h"

#include "home/scene/HomeManager.h"
#include "home/scene/HomeScene.h"
#include "platform/log/Debug.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/WindowManager.h"

namespace vh {

void HomeWindow::Initial(WindowBase*) {
  if (HomeManager* manager = HomeManager::GetSingleton()) manager->SetHomeWindow(this);
  if (engine::GameObject* button = GhostButton.get()) {
    engine::Ref<HomeWindow> self(this);
    DynamicEventGameObject::Get(button)->Click.Add([self](engine::PointerEventData&) {
      if (self) self->OnGhostClick();
    });
  }
}

void HomeWindow::ItemRelease() {
  HomeManager* manager = HomeManager::GetSingleton();
  // Only the page that is still registered takes itself off; another one set since then stays.
  if (manager && manager->HomeWindow() == this) manager->SetHomeWindow(nullptr);
}

// The scene is asked for at each show, since it may not be loaded; the page then shows without it.
void HomeWindow::OnMainWinItemShow() {
  HomeManager* manager = HomeManager::GetSingleton();
  if (HomeScene* scene = manager ? manager->CurrentScene() : nullptr) scene->HomeShow();
}

void HomeWindow::OnMainWinItemHide() {
  HomeManager* manager = HomeManager::GetSingleton();
  if (HomeScene* scene = manager ? manager->CurrentScene() : nullptr) scene->HomeHide();
}

void HomeWindow::OnGhostClick() {
  WindowManager* windows = WindowManager::GetSingleton();
  // The gallery opens on whichever stack is active at the click; without one the click has no
  // effect.
  if (vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr)
    stack->CreateWindow(kGhostGalleryWindow, kGhostGalleryGroup, WindowParams{});
}

engine::Ref<engine::GameObject> HomeWindow::NewBubble() {
  BubbleDialog* bubble = BubbleDialog::NewBubbleDialog();
  return engine::Ref<engine::GameObject>(bubble ? bubble->gameObject() : nullptr);
}

BubbleDialog* HomeWindow::ShowSceneDialog(const std::string& text, engine::Color color, float showTime,
                                          engine::RectTransform* anchor, BubbleFinishFunc finishFunc) {
  engine::Ref<engine::GameObject> object = mBubbleObjectCache.Get();
  BubbleDialog* bubble = object ? object->GetComponent<BubbleDialog>() : nullptr;
  if (!bubble) {
    engine::Debug::LogError("BubbleDialog template without its component");
    return nullptr;
  }
  HomeManager* manager = HomeManager::GetSingleton();
  HomeScene* scene = manager ? manager->CurrentScene() : nullptr;
  object->SetActive(true);
  // Without a current scene or a BubbleNode the bubble stays under the parent it had.
  if (scene && scene->BubbleNode) object->transform()->SetParent(scene->BubbleNode->transform(), true);
  UIUtility::SetZero(object.get());
  mActiveBubbleList.emplace_back(bubble);
  engine::Ref<HomeWindow> self(this);
  // The caller's function runs first, while the bubble is still active and listed, because
  // TextOfActorFinished may put it back in the cache. The page is held by a Ref, so finishFunc is
  // still called when the page has gone.
  bubble->Show(text, showTime, color, anchor, [self, finishFunc](engine::GameObject* bubbleObject, FadeState state) {
    if (finishFunc) finishFunc(bubbleObject, state);
    if (HomeWindow* page = self.get()) page->TextOfActorFinished(bubbleObject, state);
  });
  return bubble;
}

void HomeWindow::TextOfActorFinished(engine::GameObject* bubble, FadeState state) {
  // Other fade states leave the bubble in use; only the end of the fade-out frees it.
  if (state != FadeState::FadeOutEnd || !bubble) return;
  // Entries whose bubble no longer exists are dropped on the same pass.
  std::erase_if(mActiveBubbleList,
                [bubble](const engine::Ref<BubbleDialog>& item) { return !item || item->gameObject() == bubble; });
  // Switched off before it goes into the cache; ShowSceneDialog switches it on again at its next
  // use.
  bubble->SetActive(false);
  mBubbleObjectCache.Return(engine::Ref<engine::GameObject>(bubble));
}

void HomeWindow::SceneBubbleEndNow() {
  for (const engine::Ref<BubbleDialog>& bubble : mActiveBubbleList)
    if (bubble) bubble->EndNow();
}

void HomeWindow::UpdateActiveBubbleList() {
  for (const engine::Ref<BubbleDialog>& bubble : mActiveBubbleList)
    if (bubble) bubble->UpdateByAnchor();
}

ISceneUI::ItemMap& HomeWindow::GetItemMap() {
  // The home page lists no key figures.
  static ItemMap none;
  // The map is shared by all callers, so anything a caller adds lasts only until the next call.
  none.clear();
  return none;
}

}  // namespace vh
