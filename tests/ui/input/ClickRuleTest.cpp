/*
 * Tests the rule that decides whether a press followed by drags still counts as a click. The
 * binding adds up the squared length of each drag step since the press and compares the sum with
 * the squared threshold. The events are sent by hand in the order press, drags, click, and a
 * counter on the click event shows the outcome.
 */
#include "ui/input/DynamicEventGameObject.h"

#include <gtest/gtest.h>

#include "platform/ui/EventSystem.h"
#include "tests/support/TestGame.h"
#include "ui/input/DragThreshold.h"

namespace {

TEST(ClickRuleTest, SummedSquaredStepsDecideTheClick) {
  struct Case {
    const char* name;
    int threshold;
    std::vector<engine::Vector2> steps;
    bool clicks;
  };
  // With a threshold of 10 the limit is 100, and reaching it still clicks: 36 + 64 = 100 passes,
  // while 36 + 65.61 does not. Twenty steps of 2 add up to 20 x 4 = 80 and click, but one step of
  // 40 gives 1600 and does not.
  const Case cases[] = {
      {"no move", 10, {}, true},
      {"sum equal to threshold squared", 10, {{6, 8}}, true},
      {"sum above", 10, {{6, 8.1f}}, false},
      {"threshold 0, any step", 0, {{0.1f, 0}}, false},
      {"threshold 0, no step", 0, {}, true},
      {"many small steps", 10, std::vector<engine::Vector2>(20, {2, 0}), true},
      {"one big step of the same distance", 10, {{40, 0}}, false},
  };
  for (const Case& c : cases) {
    vhtest::TestGame game;
    // The threshold is cached, so without this a case would run with the value of the one before
    // it.
    vh::DragThreshold::ResetCache();
    engine::GameObject::Create("ES")->AddComponent<engine::EventSystem>()->SetPixelDragThreshold(c.threshold);
    auto* binding = vh::DynamicEventGameObject::Get(engine::GameObject::CreateUI("Button"));
    auto clicks = std::make_shared<int>(0);
    binding->Click.Add([clicks](engine::PointerEventData&) { ++*clicks; });
    engine::PointerEventData data;
    binding->OnPointerDown(data);
    for (engine::Vector2 step : c.steps) {
      // The delta holds this step alone, not the distance from the press.
      data.delta = step;
      binding->OnDrag(data);
    }
    binding->OnPointerClick(data);
    EXPECT_EQ(*clicks, c.clicks ? 1 : 0) << c.name;
  }
}

TEST(ClickRuleTest, NoClickWithoutAPressAndGetAddsOnce) {
  vhtest::TestGame game;
  engine::GameObject* object = engine::GameObject::CreateUI("Button");
  auto* binding = vh::DynamicEventGameObject::Get(object);
  EXPECT_EQ(vh::DynamicEventGameObject::Get(object), binding);
  EXPECT_EQ(object->GetComponents<vh::DynamicEventGameObject>().size(), 1u);
  auto clicks = std::make_shared<int>(0);
  binding->Click.Add([clicks](engine::PointerEventData&) { ++*clicks; });
  engine::PointerEventData data;
  binding->OnPointerClick(data);
  EXPECT_EQ(*clicks, 0);
}

}  // namespace
