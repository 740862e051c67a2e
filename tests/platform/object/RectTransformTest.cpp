/*
 * Checks how anchors, pivot, offsets and size give a rect and a position, and how nested
 * transforms map points to world space and back. The first test takes one parent and child through
 * several layouts in turn, so each step builds on the values set before it.
 */
#include "platform/object/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "tests/support/TestGame.h"

namespace {

TEST(RectTransform, StretchedAndPinnedAnchorsPlaceTheRectInItsParent) {
  vhtest::TestGame game;
  auto* root = engine::GameObject::CreateUI("canvas");
  auto* rootRect = static_cast<engine::RectTransform*>(root->transform());
  rootRect->SetRootSize({1080, 1920});
  rootRect->SetSizeDelta({0, 0});
  rootRect->SetAnchorMin({0, 0});
  rootRect->SetAnchorMax({0, 0});
  // With both anchors at one point, the size comes from the size delta alone and the root size
  // adds nothing.
  EXPECT_EQ(rootRect->rect(), (engine::Rect{-0.0f, -0.0f, 0, 0}));
  rootRect->SetSizeDelta({1080, 1920});

  auto* child = engine::GameObject::CreateUI("panel", root);
  auto* rt = static_cast<engine::RectTransform*>(child->transform());
  // Stretched over the parent with 10 px margins.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetOffsetMin({10, 10});
  rt->SetOffsetMax({-10, -10});
  // 1080 - 10 - 10 = 1060 and 1920 - 10 - 10 = 1900. Equal margins keep the centre in place, hence
  // the zero position.
  EXPECT_EQ(rt->rect().size(), (engine::Vector2{1060, 1900}));
  EXPECT_EQ(rt->localPosition(), (engine::Vector3{0, 0, 0}));

  // Pinned to the top-left corner, pivot top-left.
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot({0, 1});
  rt->SetSizeDelta({200, 100});
  rt->SetAnchoredPosition({20, -30});
  // The parent's top-left corner is (-540, 960) from its centre; adding (20, -30) gives (-520,
  // 930).
  EXPECT_EQ(rt->localPosition(), (engine::Vector3{-540 + 20, 960 - 30, 0}));
  rt->SetLocalPosition({0, 0, 0});
  // The same sum reversed: 0 - (-540) = 540 and 0 - 960 = -960.
  EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{540, -960}));
  EXPECT_EQ(rt->rect(), (engine::Rect{0, -100, 200, 100}));
}

TEST(Transform, WorldPointsRoundTripThroughScaledAndRotatedParents) {
  vhtest::TestGame game;
  auto* parent = engine::GameObject::Create("p");
  parent->transform()->SetLocalPosition({10, 5, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  auto* child = engine::GameObject::Create("c", parent);
  child->transform()->SetLocalPosition({1, 0, 0});
  engine::Vector3 world = child->transform()->position();
  // (1, 0) scales to (2, 0), turns by 90 degrees to (0, 2), and moves by (10, 5) to (10, 7).
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.y, 7, 1e-4);
  engine::Vector3 back = parent->transform()->InverseTransformPoint(world);
  EXPECT_NEAR(back.x, 1, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);
}

}  // namespace
