/*
 * Checks that drag events landing on an item inside a scroll view are passed on to the view above
 * it, so that the list moves although the item took the pointer. The forwarder finds its scroll
 * rect among its ancestors, and the test then sends it a whole drag by hand. A second forwarder
 * with no such ancestor must ignore what it gets.
 */
#include <gtest/gtest.h>

#include "tests/ui/views/ViewFixture.h"
#include "ui/views/DragMapScrollView.h"
#include "ui/views/DragScrollView.h"

namespace {

using engine::Vector2;
using viewtest::kCentre;
using viewtest::MakeRect;
using viewtest::PointerAt;
using viewtest::RectOf;

TEST(DragForwarderTest, ADragOnAnItemMovesTheViewAboveIt) {
  uitest::UiTestScene scene;
  auto* view = MakeRect("view", scene.canvasObject, {400, 400});
  auto* scroll = view->AddComponent<vh::ScrollViewBase>();
  scroll->SetHorizontal(false);
  auto* content = RectOf(MakeRect("content", view, {400, 3000}));
  scroll->SetContent(content);
  auto* item = MakeRect("item", content->gameObject(), {100, 100});
  auto* forwarder = item->AddComponent<vh::DragMapScrollView>();
  auto* lost = MakeRect("lost", scene.canvasObject, {10, 10})->AddComponent<vh::DragScrollView>();
  scene.game.Step();
  EXPECT_EQ(forwarder->ScrollRect.get(), scroll);
  EXPECT_FALSE(lost->ScrollRect) << "no scroll rect above it";

  auto data = PointerAt(kCentre);
  forwarder->OnInitializePotentialDrag(data);
  forwarder->OnBeginDrag(data);
  // Moving the pointer by 60 has to move the content by the same 60.
  data.position = kCentre + Vector2{0, 60};
  forwarder->OnDrag(data);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 60);
  // A frame passes with the drag still held, before the release whose remaining motion is checked
  // at the end.
  scene.game.Step();
  forwarder->OnEndDrag(data);
  lost->OnDrag(data);  // dropped
  scene.game.Step();
  EXPECT_GT(content->anchoredPosition().y, 60) << "the view's inertia carries on";
}

}  // namespace
