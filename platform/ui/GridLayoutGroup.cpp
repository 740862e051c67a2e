/*
 * Measures and places children in a grid of equal cells. The horizontal input pass reports a width
 * from the column count, and the vertical one reports a height from the row count. A flexible grid
 * derives its columns from its current width, so the width must be settled before the vertical
 * input is calculated. SetCellsAlongAxis sizes the children on axis 0 and positions them on both
 * axes on axis 1, so the horizontal call has to come first.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {
namespace {

int CellsThatFit(float space, int padding, float cell, float spacing) {
  // A cell step of zero or less would divide by zero or give a negative count, so it means no
  // limit; callers cut the result down by the child count.
  if (cell + spacing <= 0) return INT_MAX;
  // One spacing is added because n cells have only n - 1 gaps. With space 340, padding 20, cell
  // 100 and spacing 10, 330.001 / 110 gives 3. The 0.001 keeps an exact fit from rounding down,
  // and at least one cell is always returned.
  return std::max(1, Mathf::FloorToInt((space - static_cast<float>(padding) + spacing + 0.001f) / (cell + spacing)));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  auto count = static_cast<float>(rectChildren().size());
  int minColumns = 1, preferredColumns = 1;
  if (mConstraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = mConstraintCount;
  } else if (mConstraint == Constraint::FixedRowCount) {
    // 7 children in 3 rows need 3 columns. The 0.001 keeps a whole quotient that came out slightly
    // high from adding a column.
    minColumns = preferredColumns = Mathf::CeilToInt(count / static_cast<float>(mConstraintCount) - 0.001f);
  } else {
    // Without a constraint the preferred shape is near square: 7 children ask for 3 columns, while
    // the minimum stays at 1.
    preferredColumns = Mathf::CeilToInt(std::sqrt(count));
  }
  auto pad = static_cast<float>(padding().horizontal());
  // Each column brings one spacing and the last is taken off: 3 columns of 100 with spacing 10
  // take 320 plus padding.
  SetLayoutInputForAxis(pad + (mCellSize.x + mSpacing.x) * static_cast<float>(minColumns) - mSpacing.x,
                        pad + (mCellSize.x + mSpacing.x) * static_cast<float>(preferredColumns) - mSpacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  auto count = static_cast<int>(rectChildren().size());
  int minRows = 0;
  if (mConstraint == Constraint::FixedColumnCount) {
    minRows = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(mConstraintCount) - 0.001f);
  } else if (mConstraint == Constraint::FixedRowCount) {
    minRows = mConstraintCount;
  } else {
    int columns = CellsThatFit(ownSize().x, padding().horizontal(), mCellSize.x, mSpacing.x);
    minRows = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(columns));
  }
  float space = static_cast<float>(padding().vertical()) + (mCellSize.y + mSpacing.y) * static_cast<float>(minRows) - mSpacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  auto count = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes only; positions are set with the vertical pass, once both sizes are known.
    for (RectTransform* child : children) {
      child->SetAnchorMin({0, 1});
      child->SetAnchorMax({0, 1});
      child->SetSizeDelta(mCellSize);
    }
    return;
  }
  // The clamps below need an upper bound of at least 1, which a count of 0 would break.
  if (count == 0) return;
  Vector2 size = ownSize();
  int cellsX = 1, cellsY = 1;
  if (mConstraint == Constraint::FixedColumnCount) {
    cellsX = mConstraintCount;
    if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
  } else if (mConstraint == Constraint::FixedRowCount) {
    cellsY = mConstraintCount;
    if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
  } else {
    cellsX = CellsThatFit(size.x, padding().horizontal(), mCellSize.x, mSpacing.x);
    cellsY = CellsThatFit(size.y, padding().vertical(), mCellSize.y, mSpacing.y);
  }
  // Relies on the order of Corner: the remainder picks right over left, the quotient lower over
  // upper. LowerLeft is 2, giving 0 and 1.
  int cornerX = static_cast<int>(mStartCorner) % 2;
  int cornerY = static_cast<int>(mStartCorner) / 2;
  int perMainAxis = 0, actualX = 0, actualY = 0;
  if (mStartAxis == Axis::Horizontal) {
    perMainAxis = cellsX;
    // Only occupied cells count towards the aligned block: 2 children where 4 columns fit give a
    // block 2 wide. Wrapping still uses perMainAxis.
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(perMainAxis)));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(perMainAxis)));
  }
  Vector2 required{static_cast<float>(actualX) * mCellSize.x + static_cast<float>(actualX - 1) * mSpacing.x,
                   static_cast<float>(actualY) * mCellSize.y + static_cast<float>(actualY - 1) * mSpacing.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int x = mStartAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = mStartAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // Mirrors the index within the occupied columns: with 3 of them, index 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform& child = *children[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (mCellSize.x + mSpacing.x) * static_cast<float>(x), mCellSize.x, 1.0f);
    SetChildAlongAxis(child, 1, start.y + (mCellSize.y + mSpacing.y) * static_cast<float>(y), mCellSize.y, 1.0f);
  }
}

}  // namespace engine
