/*
 * Recycles a fixed set of item objects along one scroll axis. Init hooks OnScroll to the scroll
 * rect, resets the index window and sizes the content; a task then sizes it again and raises
 * ChildRefresh one frame later. The first scroll event measures the spacing from the laid-out
 * items and switches the layout off, after which OnScroll alone places them. Each move asks
 * TouchPreChildChange first, then shifts the item, and reports it through TouchChildChange.
 * Release must precede another Init so that the listener is not added twice.
 */
#include "ui/views/ScrollRectLoopModifier.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"

namespace vh {
namespace {

// Rounds up so that a partly filled line counts: 10 entries in lines of 3 need 4. A divisor of
// zero or less returns a unchanged.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

// Holds a plain pointer across the frame wait, which is why the handle is kept in mRefreshTask and
// stopped by Release.
engine::Task RefreshNextFrame(ScrollRectLoopModifier* self) {
  co_await engine::NextFrame{};
  self->SetContentSize();
  self->Refresh();
}

}  // namespace

void ScrollRectLoopModifier::Awake() {
  if (!InitByUser) Init();
}

void ScrollRectLoopModifier::Init(bool bigList, ItemList items, int listCount, float space, float treshold) {
  // Release works on the old list, so it must run before mItems is replaced. The list is shared:
  // passing the same one again finds it emptied, and Init() then refills it from the content's
  // children.
  if (mInitial) Release();
  ListCount = listCount;
  BigList = bigList;
  Space = space;
  Treshold = treshold;
  mItems = items ? std::move(items) : std::make_shared<std::vector<engine::Ref<engine::RectTransform>>>();
  Init();
}

void ScrollRectLoopModifier::Init() {
  mInitial = true;
  auto* scroll = GetComponent<engine::ScrollRect>();
  if (!scroll) {
    engine::Debug::LogError(kNoScrollRect);
    return;
  }
  mScrollRect = scroll;
  scroll->onValueChanged().Add(engine::Callback<void(engine::Vector2)>::Bind(this, &ScrollRectLoopModifier::OnScroll));
  // The finite list springs back at its ends; the endless one must be free to run past the
  // content's bounds.
  scroll->SetMovementType(BigList ? engine::ScrollRect::MovementType::Elastic
                                  : engine::ScrollRect::MovementType::Unrestricted);
  engine::RectTransform* content = scroll->content();
  // A list supplied by the owner is kept as it is. Otherwise sibling order becomes item order,
  // which the spacing measurement relies on.
  if (content && mItems->empty())
    for (int i = 0; i < content->childCount(); ++i)
      if (auto* rect = dynamic_cast<engine::RectTransform*>(content->GetChild(i))) mItems->emplace_back(rect);
  if (content) {
    mVerticalLayoutGroup = content->GetComponent<engine::VerticalLayoutGroup>();
    mHorizontalLayoutGroup = content->GetComponent<engine::HorizontalLayoutGroup>();
    mGridLayoutGroup = content->GetComponent<engine::GridLayoutGroup>();
    mContentSizeFitter = content->GetComponent<engine::ContentSizeFitter>();
  }
  mIsHorizontal = scroll->horizontal();
  mIsVertical = scroll->vertical();
  if (mIsHorizontal && mIsVertical) engine::Debug::LogError(kBothDirections);
  if (content) {
    engine::Vector2 p = content->anchoredPosition();
    if (mIsHorizontal) p.x = 0;
    else if (mIsVertical) p.y = 0;
    content->SetAnchoredPosition(p);
  }
  mItemCount = static_cast<int>(mItems->size());
  // Entries shown at the start: with 8 items the window is 0 to 7.
  mTopIndex = 0;
  mEndIndex = mItemCount - 1;
  SetContentSize();
  // On an inactive object no refresh is scheduled, so this call does not lead to a ChildRefresh.
  if (gameObject()->activeInHierarchy()) mRefreshTask = engine::StartCoroutine(this, RefreshNextFrame(this));
}

void ScrollRectLoopModifier::Release() {
  engine::StopCoroutine(mRefreshTask);  // a refresh still due would fill the released items
  if (engine::ScrollRect* scroll = mScrollRect.get())
    scroll->onValueChanged().Remove(
        engine::Callback<void(engine::Vector2)>::Bind(this, &ScrollRectLoopModifier::OnScroll));
  mItems->clear();
  SetLayoutEnabled(true);
  // Makes the next scroll event measure the spacing afresh.
  mHasDisabledGridComponents = false;
}

void ScrollRectLoopModifier::Refresh() { ChildRefresh.Invoke(mItems); }

// Decides whether an item may move and, in finite mode, slides the window by one. With 8 items and
// 20 entries, Last turns 0..7 into 1..8 and is refused at 12..19; First is refused at 0. Endless
// mode agrees without touching the indices.
bool ScrollRectLoopModifier::TouchPreChildChange(ChildPos pos, engine::Transform*) {
  if (!BigList) return true;
  if (pos == ChildPos::Last) {
    if (mEndIndex + 1 == ListCount) return false;
    ++mTopIndex;
    ++mEndIndex;
    return true;
  }
  if (mTopIndex == 0) return false;
  --mTopIndex;
  --mEndIndex;
  return true;
}

void ScrollRectLoopModifier::TouchChildChange(int id, engine::Transform* item) { ChildChange.Invoke(id, item); }

float ScrollRectLoopModifier::GetContentSize(float itemDim, int n, float startDim, float endDim, float space) {
  // There is one gap fewer than entries: 10 of 100 with insets 5 and 5 and gaps of 20 give 1190.
  return static_cast<float>(n) * itemDim + startDim + endDim + static_cast<float>(n - 1) * space;
}

void ScrollRectLoopModifier::SetContentSize() {
  auto* scroll = GetComponent<engine::ScrollRect>();
  engine::RectTransform* content = scroll ? scroll->content() : nullptr;
  if (!content) return;
  auto* hGroup = content->GetComponent<engine::HorizontalLayoutGroup>();
  auto* vGroup = content->GetComponent<engine::VerticalLayoutGroup>();
  auto* grid = content->GetComponent<engine::GridLayoutGroup>();
  // An active fitter would overwrite the size computed below.
  if (auto* fitter = content->GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(false);
  if (content->childCount() == 0 || ListCount <= 0) return;
  int n = ListCount;
  // The first child's size stands for every entry, so entries are taken to be equally large.
  auto* first = dynamic_cast<engine::RectTransform*>(content->GetChild(0));
  if (!first) return;
  // Runs the layout at once instead of waiting for the next layout pass; each axis calculates its
  // input before placing the children.
  auto runLayout = [](auto* group) {
    group->CalculateLayoutInputHorizontal();
    group->SetLayoutHorizontal();
    group->CalculateLayoutInputVertical();
    group->SetLayoutVertical();
  };
  if (scroll->horizontal()) {
    const engine::LayoutGroup* insets = hGroup ? static_cast<engine::LayoutGroup*>(hGroup) : grid;
    float start = insets ? static_cast<float>(insets->padding().left) : 0;
    float end = insets ? static_cast<float>(insets->padding().right) : 0;
    if (grid && grid->constraint() == engine::GridLayoutGroup::Constraint::FixedRowCount) {
      // A grid grows by whole columns here, so n becomes the column count; the vertical start axis
      // fills one column before the next.
      n = CeilDiv(n, grid->constraintCount());
      grid->SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
    }
    float size = GetContentSize(first->sizeDelta().x, n, start, end, Space);
    content->SetSizeDelta({size, content->sizeDelta().y});
    // The items stand Space apart, as the content size counts them.
    if (hGroup) {
      hGroup->SetSpacing(Space);
      runLayout(hGroup);
    } else if (grid) {
      grid->SetSpacing({Space, grid->spacing().y});
      runLayout(grid);
    }
  } else if (scroll->vertical()) {
    const engine::LayoutGroup* insets = vGroup ? static_cast<engine::LayoutGroup*>(vGroup) : grid;
    float start = insets ? static_cast<float>(insets->padding().top) : 0;
    float end = insets ? static_cast<float>(insets->padding().bottom) : 0;
    if (grid && grid->constraint() == engine::GridLayoutGroup::Constraint::FixedColumnCount) {
      n = CeilDiv(n, grid->constraintCount());
      grid->SetStartAxis(engine::GridLayoutGroup::Axis::Horizontal);
    }
    float size = GetContentSize(first->sizeDelta().y, n, start, end, Space);
    content->SetSizeDelta({content->sizeDelta().x, size});
    if (vGroup) {
      vGroup->SetSpacing(Space);
      runLayout(vGroup);
    } else if (grid) {
      grid->SetSpacing({grid->spacing().x, Space});
      runLayout(grid);
    }
  }
}

void ScrollRectLoopModifier::SetLayoutEnabled(bool enabled) {
  if (auto* g = mVerticalLayoutGroup.get()) g->SetEnabled(enabled);
  if (auto* g = mHorizontalLayoutGroup.get()) g->SetEnabled(enabled);
  if (auto* f = mContentSizeFitter.get()) f->SetEnabled(enabled);
  if (auto* g = mGridLayoutGroup.get()) g->SetEnabled(enabled);
}

void ScrollRectLoopModifier::DisableGridComponents() {
  auto& items = *mItems;
  auto at = [&items](int i) { return items[static_cast<size_t>(i)]->anchoredPosition(); };
  bool gridColumns = mGridLayoutGroup && mGridLayoutGroup->constraint() == engine::GridLayoutGroup::Constraint::FixedColumnCount;
  bool gridRows = mGridLayoutGroup && mGridLayoutGroup->constraint() == engine::GridLayoutGroup::Constraint::FixedRowCount;
  // The spacing needs two items, and a dead reference would be dereferenced by at().
  bool live = items.size() >= 2 && std::all_of(items.begin(), items.end(), [](const auto& r) { return bool(r); });
  if (live) {
    float count = static_cast<float>(mItemCount);
    if (mIsVertical) {
      int k = gridColumns ? mGridLayoutGroup->constraintCount() : 1;
      // Item k opens the next row, so its distance is shared among k items. With 3 columns, rows
      // 120 apart and 12 items, the step is 40, the margin 240 and a full jump 480, exactly four
      // rows. Positions must be read before the layout is switched off.
      float step = k > 1 && k < mItemCount ? (at(0).y - at(k).y) / static_cast<float>(k) : at(0).y - at(1).y;
      mRecordOffsetY = step;
      mDisableMarginY = step * count * 0.5f;
    }
    if (mIsHorizontal) {
      int k = gridRows ? mGridLayoutGroup->constraintCount() : 1;
      float step = k > 1 && k < mItemCount ? (at(k).x - at(0).x) / static_cast<float>(k) : at(1).x - at(0).x;
      mRecordOffsetX = step;
      mDisableMarginX = step * count * 0.5f;
    }
  }
  SetLayoutEnabled(false);
  mHasDisabledGridComponents = true;
}

engine::Vector2 ScrollRectLoopModifier::PositionInScrollRect(const engine::RectTransform& item) const {
  engine::Vector3 p = mScrollRect->transform()->InverseTransformPoint(item.position());
  return {p.x, p.y};
}

void ScrollRectLoopModifier::OnScroll(engine::Vector2 pos) {
  engine::ScrollRect* scroll = mScrollRect.get();
  engine::RectTransform* content = scroll ? scroll->content() : nullptr;
  if (!content) return;
  if (!mHasDisabledGridComponents) DisableGridComponents();
  if (BigList) {
    float along = mIsHorizontal ? pos.x : pos.y;
    // No recycling at or beyond either end, which includes the elastic overshoot.
    if (along >= 1 || along <= 0) return;
  }
  auto& items = *mItems;
  int count = static_cast<int>(items.size());
  for (int i = 0; i < count; ++i) {
    // Items are tested from both ends of the list at once. mItems is never reordered, so after
    // some moves i and j no longer tell the position on screen.
    int j = count - 1 - i;
    engine::RectTransform* first = items[static_cast<size_t>(i)].get();
    engine::RectTransform* mirror = items[static_cast<size_t>(j)].get();
    if (!first || !mirror) continue;
    float span = static_cast<float>(mItemCount);
    if (mIsHorizontal) {
      // A jump is twice the margin. With margin 240 and Treshold 100, an item at 350 lands at
      // -130, well inside -240, so it does not jump straight back.
      if (PositionInScrollRect(*first).x > mDisableMarginX + Treshold) {
        if (!TouchPreChildChange(ChildPos::First, first)) continue;
        first->SetAnchoredPosition(first->anchoredPosition() - engine::Vector2{mRecordOffsetX * span, 0});
        first->SetAsFirstSibling();
        // The index is read after the window has moved, so it names the entry the item now shows.
        TouchChildChange(mTopIndex, first);
      } else if (PositionInScrollRect(*mirror).x < -mDisableMarginX) {
        if (!TouchPreChildChange(ChildPos::Last, mirror)) continue;
        mirror->SetAnchoredPosition(mirror->anchoredPosition() + engine::Vector2{mRecordOffsetX * span, 0});
        mirror->SetAsLastSibling();
        TouchChildChange(mEndIndex, mirror);
      }
    }
    if (mIsVertical) {
      // Entries run downwards while y grows upwards, so leaving at the top means joining the end,
      // the reverse of the horizontal case.
      if (PositionInScrollRect(*first).y > mDisableMarginY + Treshold) {
        if (!TouchPreChildChange(ChildPos::Last, first)) continue;
        first->SetAnchoredPosition(first->anchoredPosition() - engine::Vector2{0, mRecordOffsetY * span});
        // Sibling order follows the entries, because layout groups place children in that order
        // once Release enables them again.
        first->SetAsLastSibling();
        TouchChildChange(mEndIndex, first);
      } else if (PositionInScrollRect(*mirror).y < -mDisableMarginY) {
        if (!TouchPreChildChange(ChildPos::First, mirror)) continue;
        mirror->SetAnchoredPosition(mirror->anchoredPosition() + engine::Vector2{0, mRecordOffsetY * span});
        mirror->SetAsFirstSibling();
        TouchChildChange(mTopIndex, mirror);
      }
    }
  }
}

}  // namespace vh
