/*
 * Finds the grid child nearest the middle and glides the grid to bring a chosen child there. Start
 * caches the grid's rect, which the movement code relies on, and subscribes to the scroll view's
 * pointer events. Releases and wheel steps pick a target from mCurrentChild and start a glide;
 * Update advances it and calls Refresh whenever the grid has moved. Refresh in turn sets
 * mCurrentChild, scales and fades the children and reports a change through EnterCenter.
 */
#include "ui/views/GridChildOnCenter.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/DeviceOrientation.h"
#include "ui/screen/UIUtility.h"

namespace vh {
namespace {

using PointerHandler = engine::Callback<void(engine::PointerEventData&)>;

bool IsPortrait(engine::ScreenOrientation o) {
  return o == engine::ScreenOrientation::Portrait || o == engine::ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

// Only a fixed column count means vertical; any other constraint, or a missing grid, is treated as
// horizontal.
bool GridChildOnCenter::IsVertical() const {
  engine::GridLayoutGroup* grid = Grid.get();
  return grid && grid->constraint() == engine::GridLayoutGroup::Constraint::FixedColumnCount;
}

int GridChildOnCenter::ItemCount() const {
  engine::GridLayoutGroup* grid = Grid.get();
  return grid ? grid->transform()->childCount() : 0;
}

engine::Transform* GridChildOnCenter::ChildAt(int index) const {
  if (index < 0 || index >= ItemCount()) return nullptr;
  return Grid->transform()->GetChild(index);
}

void GridChildOnCenter::Start() {
  if (Grid) mGridRect = Grid->rectTransform();
  // Has to come before Refresh, since the distances to the middle include the padding.
  SetupPadding();
  // Groups are stored by child index, with an empty reference for a child that has none, so that
  // Refresh can look them up by the same index.
  if (EnableAlpha)
    for (int i = 0; i < ItemCount(); ++i) mChildCanvasGroups.emplace_back(ChildAt(i)->GetComponent<engine::CanvasGroup>());
  ScrollViewBase* view = ScrollView.get();
  if (view && (view->horizontal() || view->vertical())) {
    auto* binding = DynamicEventGameObject::Get(view->gameObject());
    binding->InitializePotentialDrag.Add(PointerHandler::Bind(this, &GridChildOnCenter::OnPotentialDrag));
    binding->BeginDrag.Add(PointerHandler::Bind(this, &GridChildOnCenter::OnBeginDrag));
    binding->Drag.Add(PointerHandler::Bind(this, &GridChildOnCenter::OnDrag));
    binding->EndDrag.Add(PointerHandler::Bind(this, &GridChildOnCenter::OnEndDrag));
    binding->Scroll.Add(PointerHandler::Bind(this, &GridChildOnCenter::OnScroll));
  }
  // Inertia would go on moving the content while a glide sets its position.
  if (Capture && view) view->SetInertia(false);
  Refresh();
}

void GridChildOnCenter::SetupPadding() {
  engine::GridLayoutGroup* grid = Grid.get();
  if (!grid) return;
  bool portrait = IsPortrait(DeviceOrientation::ScreenOrientation());
  float size = portrait ? UIUtility::UIReferenceHeight() : UIUtility::UIReferenceWidth();
  float cell = portrait ? grid->cellSize().y : grid->cellSize().x;
  // Leaves room for the first and last child to reach the middle: a size of 1920 and a cell of 400
  // give 960 - 200 = 760. The fraction is cut off.
  int padding = static_cast<int>(size / 2 - cell / 2);
  grid->SetPadding({padding, padding, padding, padding});
}

// Here row counts cells along x and column along y. The y position is negated so that both axes
// grow away from the top left corner, as the padding does. Example along x: padding 760, cell 400,
// spacing 20 and row 2 put the centre at 760 + 800 + 200 + 40 = 1800; with a grid width of 1920
// and an x position of -840 the result is 960 - 1800 + 840 = 0, so that child is centred.
engine::Vector2 GridChildOnCenter::CalculateItemDisByCenter(int row, int column) const {
  engine::RectTransform* gridRect = mGridRect.get();
  engine::GridLayoutGroup* grid = Grid.get();
  if (!gridRect || !grid) return {};
  engine::Vector2 ap = gridRect->anchoredPosition();
  engine::Vector2 p{ap.x, -ap.y};
  engine::Vector2 cell = grid->cellSize(), spacing = grid->spacing();
  float r = static_cast<float>(row), c = static_cast<float>(column);
  engine::Vector2 centre{static_cast<float>(grid->padding().left) + cell.x * r + cell.x / 2 + spacing.x * r,
                         static_cast<float>(grid->padding().top) + cell.y * c + cell.y / 2 + spacing.y * c};
  engine::Rect rect = gridRect->rect();
  return engine::Vector2{rect.width / 2, rect.height / 2} - centre - p;
}

float GridChildOnCenter::CalculateItemDisByCenter(int index) const {
  return IsVertical() ? CalculateItemDisByCenter(0, index).y : CalculateItemDisByCenter(index, 0).x;
}

float GridChildOnCenter::GetDimension() const {
  ScrollViewBase* view = ScrollView.get();
  if (!view) return 0;
  engine::Rect r = view->rectTransform()->rect();
  return IsVertical() ? r.height : r.width;
}

// Works in one pass over the children. With no children nearest stays -1, and EnterCenter then
// passes null if a child was current before.
void GridChildOnCenter::Refresh() {
  float best = std::numeric_limits<float>::max();
  int nearest = -1;
  float half = GetDimension() / 2;
  for (int i = 0; i < ItemCount(); ++i) {
    float d = CalculateItemDisByCenter(i);
    // The strict comparison lets the lower index win when two children are equally far away.
    if (std::fabs(d) < std::fabs(best)) {
      nearest = i;
      best = d;
    }
    // Closeness is 1 in the middle and 0 from half a view away: in a view 1000 wide, a child 250
    // off gets 1 - 250 / 500 = 0.5. A view without size gives 0 instead of dividing by zero.
    float closeness = 1 - engine::Mathf::Clamp(half > 0 ? std::fabs(d) / half : 1.0f, 0.0f, 1.0f);
    if (EnableScale) {
      // The curve's value is a share of the range: from 1 to 2, a value of 0.5 gives scale 1.5.
      float s = ScaleFrom + ScaleCurve.Evaluate(closeness) * (ScaleTo - ScaleFrom);
      // z stays 1: a flat z scale leaves the child's matrix without an inverse and its
      // graphics could no longer be hit.
      ChildAt(i)->SetLocalScale({s, s, 1});
    }
    if (EnableAlpha && static_cast<size_t>(i) < mChildCanvasGroups.size())
      if (engine::CanvasGroup* group = mChildCanvasGroups[static_cast<size_t>(i)].get())
        group->SetAlpha(AlphaFrom + AlphaCurve.Evaluate(closeness) * (AlphaTo - AlphaFrom));
  }
  mCurrentDistance = best;
  if (nearest != mCurrentChild) {
    // Stored before the event, so a listener that asks for CurrentChild gets the new one.
    mCurrentChild = nearest;
    EnterCenter.Invoke(ChildAt(nearest));
  }
}

// Clamps the index to the existing children, which makes stepping past either end harmless to
// callers, then records the start and whole distance of the glide. Nothing moves until Update
// runs.
void GridChildOnCenter::SetChildToCenter(int child, float time) {
  child = std::max(child, 0);
  if (child >= ItemCount()) child = ItemCount() - 1;
  mGlideDistance = IsVertical() ? CalculateItemDisByCenter(0, child).y : CalculateItemDisByCenter(child, 0).x;
  mGlideStart = mGridRect ? mGridRect->anchoredPosition() : engine::Vector2{};
  mGlideElapsed = 0;
  mGlideTime = time;
  mGliding = true;
}

// Jumps at once and uses the index as given, without the clamping of the timed overload. The next
// Update notices the moved grid and calls Refresh.
void GridChildOnCenter::SetChildToCenter(int child) {
  engine::RectTransform* gridRect = mGridRect.get();
  if (!gridRect) return;
  if (IsVertical()) gridRect->SetAnchoredPosition(gridRect->anchoredPosition() - CalculateItemDisByCenter(0, child));
  else gridRect->SetAnchoredPosition(gridRect->anchoredPosition() + CalculateItemDisByCenter(child, 0));
}

// Each step is measured from mGlideStart, not from the last position, so rounding does not add up.
// A share of 1 covers the whole distance; the sign differs by axis because the distance has y
// negated.
void GridChildOnCenter::MoveGridTo(float share) {
  engine::RectTransform* gridRect = mGridRect.get();
  if (!gridRect) return;
  if (IsVertical()) gridRect->SetAnchoredPosition(mGlideStart - engine::Vector2{0, share * mGlideDistance});
  else gridRect->SetAnchoredPosition(mGlideStart + engine::Vector2{share * mGlideDistance, 0});
}

void GridChildOnCenter::Update() {
  if (mGliding) {
    mGlideElapsed += engine::Time::deltaTime();
    // A glide time of 0 counts as finished, which avoids the division and completes the move in
    // this frame.
    float progress = mGlideTime == 0 ? 1 : mGlideElapsed / mGlideTime;
    if (mGlideElapsed >= mGlideTime) {
      mGliding = false;
      mGlideElapsed = mGlideTime;
      MoveGridTo(CaptureCurve.Evaluate(progress));
      OnCenter.Invoke(ChildAt(mCurrentChild));
    } else {
      MoveGridTo(CaptureCurve.Evaluate(progress));
    }
  }
  engine::RectTransform* gridRect = mGridRect.get();
  // The stored position starts at the largest float, so the first Update with a grid refreshes
  // even if nothing has moved.
  if (gridRect && gridRect->anchoredPosition() != mLastGridPosition) {
    Refresh();
    mLastGridPosition = gridRect->anchoredPosition();
  }
}

// A press stops a running glide, and clearing the speed keeps an earlier drag from counting at the
// next release.
void GridChildOnCenter::OnPotentialDrag(engine::PointerEventData&) {
  mDragSpeed = 0;
  mGliding = false;
}

void GridChildOnCenter::OnBeginDrag(engine::PointerEventData&) {}

// Only the latest step is kept, so the release is judged by how fast the drag ended, not by its
// length.
void GridChildOnCenter::OnDrag(engine::PointerEventData& data) { mDragSpeed = IsVertical() ? data.delta.y : data.delta.x; }

void GridChildOnCenter::OnEndDrag(engine::PointerEventData&) {
  int target = mCurrentChild;
  if (std::fabs(mDragSpeed) > CaptureSpeed) {
    int sign = static_cast<int>(engine::Mathf::Sign(mDragSpeed));
    // Dragging left shows the next child: with child 3 current and a last step of -20 against a
    // CaptureSpeed of 12, the target is 3 - (-1) = 4. Vertically, dragging up does the same.
    target = IsVertical() ? mCurrentChild + sign : mCurrentChild - sign;
  }
  SetChildToCenter(target, CaptureTime);
}

void GridChildOnCenter::OnScroll(engine::PointerEventData& data) {
  // Only the sign counts, so one wheel event moves one child however large its delta; the y delta
  // serves horizontal grids too.
  int sign = static_cast<int>(engine::Mathf::Sign(data.scrollDelta.y));
  SetChildToCenter(IsVertical() ? mCurrentChild + sign : mCurrentChild - sign, CaptureTime);
}

}  // namespace vh
