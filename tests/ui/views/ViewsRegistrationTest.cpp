/*
 * Checks that the scroll views can be built from data, and that the tween clamp computes its
 * inertia. The registry tests fill a registry of their own and then look types up by name or parse
 * a template against it, so registration has to come before parsing. The clamp test needs no game
 * or registry and calls Update by hand.
 */
#include <gtest/gtest.h>


#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Template.h"
#include "tests/support/TestGame.h"
#include "ui/views/MapScrollView.h"
#include "ui/views/TweenClamp.h"
#include "ui/views/ViewsRegistration.h"

namespace {

TEST(ViewsRegistrationTest, RegistersEveryViewUnderItsName) {
  engine::Registry registry;
  vh::RegisterUiViewsComponents(registry);
  vh::RegisterUiViewsComponents(registry);  // twice is harmless
  for (const char* name : {"ScrollViewBase", "MapScrollView", "DragMutliMapScrollView", "UnscaleMapScrollview",
                           "DragScrollView", "DragMapScrollView", "DragLoopScrollView", "DragCommonLoopScrollView",
                           "ScrollRectLoopModifier", "InitOnStart", "GreatWallInitOnStart", "LoopScrollRect",
                           "GreatWallVerticalScrollRect", "GridChildOnCenter"})
    EXPECT_NE(registry.FindComponent(name), nullptr) << name;
  EXPECT_NE(registry.FindRecord("GreatWallPrefabSource"), nullptr);
}

// Content names a child, which has to be resolved to that child's transform, and MovementType is
// given as a number that must arrive as Clamped.
constexpr const char* kMap = R"({
  "name": "Map",
  "rect": {"sizeDelta": [800, 800]},
  "components": [
    {"type": "MapScrollView", "fields": {"Content": "Picture", "Vertical": false, "MovementType": 2, "MaxScaleRatio": 3}}
  ],
  "children": [{"name": "Picture", "rect": {"sizeDelta": [2000, 1000]}}]
})";

// Covers a reference, a flag, an enum and a plain number, each read back from the instantiated
// view rather than from the parsed template.
TEST(ViewsRegistrationTest, TemplatesSetTheScrollRectValuesOfDerivedViews) {
  vhtest::TestGame game;
  engine::Registry registry;
  vh::RegisterUiViewsComponents(registry);
  auto source = engine::Template::Parse("Map", kMap, registry);
  ASSERT_TRUE(source);
  engine::GameObject* map = engine::Instantiate(*source);
  auto* view = map->GetComponent<vh::MapScrollView>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->content(), map->FindChild("Picture")->transform());
  EXPECT_FALSE(view->vertical());
  EXPECT_EQ(view->movementType(), engine::ScrollRect::MovementType::Clamped);
  EXPECT_FLOAT_EQ(view->MaxScaleRatio, 3);
}

TEST(TweenClampTest, InertiaSpeedIsTheTangentOfTheClampedProgress) {
  struct Case {
    float tc, expected;
  };
  // Known tangents: tan(0.5) and tan(0.999), the progress clamped to [0, 0.999].
  for (Case c : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 0.5463025f}, Case{1, 1.5539875f}, Case{7, 1.5539875f}})
    EXPECT_FLOAT_EQ(vh::TweenClamp::GetClampInertiaSpeed(c.tc), c.expected) << c.tc;
  // The first Update takes the speed of 5 as the inertia. With the speed at 0, the second takes
  // off one step of 2 and leaves 3.
  vh::TweenClamp clamp;
  clamp.SetInertiaAttenuationSpeed(2);
  clamp.SetSpeed(5);
  clamp.Update();
  EXPECT_FLOAT_EQ(clamp.inertiaSpeed(), 5);
  clamp.SetSpeed(0);
  clamp.Update();
  EXPECT_FLOAT_EQ(clamp.inertiaSpeed(), 3) << "decays by the attenuation step";
}

}  // namespace
