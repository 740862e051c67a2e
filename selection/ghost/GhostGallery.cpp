/*
 * Builds the grid of ghosts from GhostManager's rows and the player's record, and keeps it current
 * while the window is open. OnCreated registers for finds, fills the cells and indexes them by
 * ghost id; OnFindGhost uses that index to refresh one cell and raise the collected count. A
 * tapped cell opens a card window, or moves the one already open to that ghost. OnClosed removes
 * the card window and the registration.
 */
#include "selection/ghost/GhostGallery.h"

#include "core/events/GameFollow.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "platform/ui/ScrollRect.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "selection/ghost/GhostItem.h"
#include "selection/ghost/GhostManager.h"
#include "selection/ghost/GhostPopupWindow.h"
#include "selection/widgets/RowFields.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/WindowStack.h"

namespace vh {

bool GhostGallery::OnCreated(const WindowParams&) {
  if (GameFollow* follow = GameFollow::GetSingleton()) {
    follow->RegisterFollow(static_cast<IFollow*>(this));
    // Remembers that the registration happened, so OnClosed withdraws it only in that case.
    mListening = true;
  }
  if (BgSprite) UIUtility::SetBgFullScreen(BgSprite.get());
  if (engine::GameObject* close = CloseButton.get()) {
    engine::Ref<GhostGallery> self(this);
    DynamicEventGameObject::Get(close)->Click.Add([self](engine::PointerEventData&) {
      if (GhostGallery* gallery = self.get()) gallery->OnClose();
    });
  }

  if (auto* scroll = ScrollRect ? ScrollRect->gameObject()->GetComponent<engine::ScrollRect>() : nullptr) {
    engine::Ref<GhostGallery> self(this);
    scroll->onValueChanged().Add([self](engine::Vector2 position) {
      if (GhostGallery* gallery = self.get()) gallery->OnValueChanged(position.y);
    });
  }

  const GhostManager* ghosts = GhostManager::GetSingleton();
  const PlayerData* record = CurrentRecord();
  // Without a manager the length is 0, so the loop that uses the manager never runs and the
  // progress reads "0/0".
  mGhostLength = ghosts ? ghosts->GetGhostCount() : 0;
  GhostGroup* group = nullptr;
  for (std::int32_t a = 0; a < mGhostLength; ++a) {
    // The first index of each row creates that row. With four cells to a row, for example, index 5
    // lands in slot 1 of the second row.
    if (a % kCellsPerRow == 0) {
      engine::GameObject* made = CreateUI(kGroupTemplate, Grid.get(), GhostManager::AssetsGroupName);
      group = made ? made->GetComponent<GhostGroup>() : nullptr;
      if (!group) engine::Debug::LogError("GhostGallery: the row template GhostGroup is missing");
    }
    const std::size_t slot = static_cast<std::size_t>(a % kCellsPerRow);
    GhostItem* cell = group && slot < group->ghostItems.size() ? group->ghostItems[slot].get() : nullptr;
    // A missing row or cell skips its ghost entirely: it is neither counted as found nor indexed.
    if (!cell) continue;
    // Only cells that receive a ghost are switched on, so spare cells in a partly filled last row
    // stay as the template has them.
    cell->gameObject()->SetActive(true);
    // Row keys start at 1 while the index starts at 0, so index 0 reads row "1". The player's
    // progress and the cell index go by TemplateId instead.
    const engine::JsonData* row = ghosts->GetGhostRow(std::to_string(a + 1));
    const std::string id = std::to_string(IntOf(row, "TemplateId"));
    bool found = false;
    if (record)
      if (auto progress = record->ghostData.find(id); progress != record->ghostData.end())
        found = GhostManager::IsFoundProgress(progress->second);
    if (found) ++mCollectNum;
    cell->Initial(StringOf(row, "IconRes"), IntOf(row, "Quality"), a, found);
    engine::Ref<GhostGallery> self(this);
    DynamicEventGameObject::Get(cell->gameObject())->Click.Add([self, a](engine::PointerEventData&) {
      if (GhostGallery* gallery = self.get()) gallery->GhostItem_Click(a);
    });
    mGhostIdIndex[id] = cell;
  }
  ShowProgress();
  return true;
}

void GhostGallery::ShowProgress() {
  if (CollectProgress) CollectProgress->SetText(std::to_string(mCollectNum) + "/" + std::to_string(mGhostLength));
}

GhostItem* GhostGallery::Cell(const std::string& ghostId) const {
  auto found = mGhostIdIndex.find(ghostId);
  return found == mGhostIdIndex.end() ? nullptr : found->second.get();
}

void GhostGallery::OnFindGhost(std::string_view ghostId) {
  GhostItem* cell = Cell(std::string(ghostId));
  // GhostFoundClick reports its ghost again on later taps, so a cell already found must not raise
  // the count a second time.
  if (!cell || cell->IsFound()) return;
  cell->Refresh();
  ++mCollectNum;
  ShowProgress();
}

void GhostGallery::GhostItem_Click(std::int32_t index) {
  // Reuses the card window while it exists, so tapping several cells does not stack up windows.
  if (GhostPopupWindow* open = mGhostWindow ? mGhostWindow->GetComponent<GhostPopupWindow>() : nullptr) {
    open->OnSelectClick(index);
    return;
  }
  // The type needs its namespace here because the member function WindowStack hides it.
  if (vh::WindowStack* stack = WindowStack())
    mGhostWindow = stack->CreateWindow(GhostPopupWindow::kWindowName, GhostManager::WindowGroupName, WindowParams{index});
}

void GhostGallery::OnValueChanged(float position) {
  if (!ScrollRect || !ContentRect || !Arrow) return;
  // Content that fits the view cannot scroll, so the arrow is left as it is.
  if (ContentRect->rect().height <= ScrollRect->rect().height) return;
  // Hidden only at exactly 0; at 0.01 it still shows.
  Arrow->SetActive(position != 0.0f);
}

void GhostGallery::OnClose() { engine::Destroy(gameObject()); }

void GhostGallery::OnClosed() {
  if (engine::GameObject* cards = mGhostWindow.get()) engine::Destroy(cards);
  if (mListening)
    if (GameFollow* follow = GameFollow::GetSingleton()) follow->UnregisterFollow(static_cast<IFollow*>(this));
  // Cleared so that a second call does not unregister again.
  mListening = false;
}

}  // namespace vh
