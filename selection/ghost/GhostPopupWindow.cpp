/*
 * Shows the ghosts as a row of cards with the one at mIndex in the centre. OnCreated builds a card
 * per table row and starts the first centring; after that each move sets mIndex, then calls Centre
 * and UpdateArrows. A tap on the background only hides the view, so OnSelectClick can show it
 * again with its cards still built. mShown records which of the two states OnBackClick has to deal
 * with.
 */
#include "selection/ghost/GhostPopupWindow.h"

#include <string>
#include <vector>

#include "platform/data/JsonData.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "selection/ghost/GhostManager.h"
#include "selection/ghost/GhostPopupItem.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/views/GridChildOnCenter.h"
#include "ui/windows/WindowStack.h"

namespace vh {

namespace {

constexpr float kQuickCentre = 0.1f;
constexpr float kStepCentre = 1.0f;

// For "a,b" the first comma is at 1, giving "a" and start 2; no further comma is found, so the
// end, 3, serves as one and gives "b". Start 4 then ends the loop. Empty text gives no tips, and
// "a," gives "a" and an empty tip.
std::vector<std::string> SplitTips(const std::string& text) {
  std::vector<std::string> tips;
  std::size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    tips.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return tips;
}

}  // namespace

void GhostPopupWindow::Bind(engine::GameObject* target, void (GhostPopupWindow::*action)()) {
  if (!target) return;
  engine::Ref<GhostPopupWindow> self(this);
  DynamicEventGameObject::Get(target)->Click.Add([self, action](engine::PointerEventData&) {
    if (GhostPopupWindow* window = self.get()) (window->*action)();
  });
}

bool GhostPopupWindow::OnCreated(const WindowParams& param) {
  const std::int32_t* index = ParamAt<std::int32_t>(param, 0);
  if (!index) return false;
  // The snap-to-centre part sits on the grid or on the scroll view holding it.
  mGrid = Grid ? Grid->GetComponentInParent<GridChildOnCenter>(true) : nullptr;
  mIndex = *index;
  const GhostManager* ghosts = GhostManager::GetSingleton();
  const std::int32_t rows = ghosts ? ghosts->GetGhostCount() : 0;
  // Holds the last card index, not the number of cards: 12 rows give 11.
  mTotalCount = rows - 1;
  // Rows are looked up by the keys "1" up to the row count, so the table has to be numbered
  // without gaps for every ghost to get a filled card. Key 1 belongs to index 0.
  for (std::int32_t key = 1; key <= rows; ++key) {
    const engine::JsonData* row = ghosts->GetGhostRow(std::to_string(key));
    engine::GameObject* made = CreateUI(kCardTemplate, Grid.get(), GhostManager::AssetsGroupName);
    GhostPopupItem* card = made ? made->GetComponent<GhostPopupItem>() : nullptr;
    // A card whose row is missing has already been made and stays in the grid unfilled, which
    // keeps the later cards at index key − 1.
    if (!card || !row) continue;
    auto text = [row](std::string_view name) {
      const engine::JsonData* value = row->Find(name);
      if (!value) return std::string();
      return value->IsString() ? value->GetString() : value->IsInteger() ? std::to_string(value->GetLong()) : std::string();
    };
    const engine::JsonData* quality = row->Find("Quality");
    card->Initial(text("TemplateId"), text("NameId"), quality && quality->IsInteger() ? quality->GetInt() : 0,
                  text("IconRes"), SplitTips(text("Tips")));
  }
  Bind(LeftBtn.get(), &GhostPopupWindow::LeftBtnOnClick);
  Bind(RightBtn.get(), &GhostPopupWindow::RightBtnOnClick);
  Bind(Background.get(), &GhostPopupWindow::OnBgClick);
  mPositioning = engine::StartCoroutine(this, Position(kQuickCentre));
  return true;
}

engine::Task GhostPopupWindow::Position(float centreTime) {
  co_await engine::EndOfFrame{};
  Centre(centreTime);
  UpdateArrows();
  // As long as kQuickCentre, the time OnCreated passes in, so the next step starts when the
  // centring is due to end.
  co_await engine::WaitForSecondsRealtime(0.1f);
  if (TA) {
    TA->ResetToBeginning();
    TA->PlayForward();
  }
}

void GhostPopupWindow::Centre(float time) {
  if (GridChildOnCenter* grid = mGrid.get()) grid->SetChildToCenter(mIndex, time);
}

void GhostPopupWindow::UpdateArrows() {
  // Each arrow is hidden at its own end of the row; with a single card both are, as mIndex and
  // mTotalCount are 0.
  if (LeftBtn) LeftBtn->SetActive(mIndex != 0);
  if (RightBtn) RightBtn->SetActive(mIndex != mTotalCount);
}

void GhostPopupWindow::LeftBtnOnClick() {
  if (mIndex > 0) {
    --mIndex;
    Centre(kStepCentre);
  }
  UpdateArrows();
}

void GhostPopupWindow::RightBtnOnClick() {
  // The test keeps mIndex from passing the last card, even if a click arrives while the arrow
  // should be hidden.
  if (mIndex < mTotalCount) {
    ++mIndex;
    Centre(kStepCentre);
  }
  UpdateArrows();
}

void GhostPopupWindow::OnBgClick() {
  mShown = false;
  if (CG) {
    CG->SetAlpha(0);
    CG->SetInteractable(false);
    CG->SetBlocksRaycasts(false);
  }
}

// The first press hides a shown view. A press while it is hidden closes the gallery found in the
// window stack, or this window if the stack holds no gallery.
void GhostPopupWindow::OnBackClick() {
  if (mShown) {
    OnBgClick();
    return;
  }
  // Hidden, the view would keep the back key from the gallery below it for ever.
  vh::WindowStack* stack = WindowStack();
  if (stack)
    for (const auto& info : stack->Stack())
      if (info.mWindowInstantiate && info.mWindowInstantiate->gameObject()->name().starts_with("GhostGallery")) {
        engine::Destroy(info.mWindowInstantiate->gameObject());
        return;
      }
  engine::Destroy(gameObject());
}

// Reuses the built cards. The index is stored as given, so it has to lie between 0 and
// mTotalCount.
void GhostPopupWindow::OnSelectClick(std::int32_t index) {
  mIndex = index;
  mShown = true;
  // Stops a run still waiting from an earlier opening, which would otherwise carry on beside the
  // new one.
  engine::StopCoroutine(mPositioning);
  Centre(kQuickCentre);
  UpdateArrows();
  // The window is passed as an argument because a coroutine keeps its parameters in its own frame.
  // A captured this would live in the temporary lambda, which is gone by the time the wait ends.
  mPositioning = engine::StartCoroutine(this, [](GhostPopupWindow* self) -> engine::Task {
    co_await engine::WaitForSecondsRealtime(0.1f);
    if (self->TA) self->TA->ResetToBeginning();
    if (self->CG) {
      self->CG->SetInteractable(true);
      self->CG->SetBlocksRaycasts(true);
    }
    if (self->TA) self->TA->PlayForward();
  }(this));
}

}  // namespace vh
