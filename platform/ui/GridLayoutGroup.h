/*
 * Holds the settings of a cell grid and forwards both layout passes to one private routine, told
 * apart by axis. Every setter reports a layout change at the object, even when the value is the
 * same, so code that writes the fields directly would skip that notice.
 */
#pragma once
// Children in cells of one size, filled row by row or column by column from a corner.
#include "platform/object/TreeVersion.h"
#include "platform/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  // The numeric order matters: placement reads the horizontal side from value % 2 and the vertical
  // side from value / 2.
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  // Flexible takes the cell counts from the rect's size; the fixed kinds hold one count and derive
  // the other from the number of children.
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Corner startCorner() const { return mStartCorner; }
  void SetStartCorner(Corner value) { mStartCorner = value; TreeVersion::LayoutChangedAt(gameObject()); }
  Axis startAxis() const { return mStartAxis; }
  void SetStartAxis(Axis value) { mStartAxis = value; TreeVersion::LayoutChangedAt(gameObject()); }
  Vector2 cellSize() const { return mCellSize; }
  void SetCellSize(Vector2 value) { mCellSize = value; TreeVersion::LayoutChangedAt(gameObject()); }
  Vector2 spacing() const { return mSpacing; }
  void SetSpacing(Vector2 value) { mSpacing = value; TreeVersion::LayoutChangedAt(gameObject()); }
  Constraint constraint() const { return mConstraint; }
  void SetConstraint(Constraint value) { mConstraint = value; TreeVersion::LayoutChangedAt(gameObject()); }
  int constraintCount() const { return mConstraintCount; }
  // Kept at 1 or more because the count is used as a divisor when rows or columns are worked out.
  void SetConstraintCount(int value) { mConstraintCount = value < 1 ? 1 : value; TreeVersion::LayoutChangedAt(gameObject()); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  void SetCellsAlongAxis(int axis);

  Corner mStartCorner = Corner::UpperLeft;
  Axis mStartAxis = Axis::Horizontal;
  Vector2 mCellSize{100, 100};
  Vector2 mSpacing;
  Constraint mConstraint = Constraint::Flexible;
  int mConstraintCount = 2;
};

}  // namespace engine
