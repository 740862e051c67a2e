/*
 * Checks how buttons respond to pointer events and selection: a shrink while pressed, tweens on a
 * selection change, and the destruction of an object after a click. The fixture gives a button a
 * rest scale of 2 and sends the events straight to its event binding, without a real pointer.
 * Components are added first and the game is stepped once before any event, and results that take
 * time are read after further steps.
 */
#include <gtest/gtest.h>

#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/PointerEventData.h"
#include "tests/support/TestGame.h"
#include "ui/effects/ButtonClickEffect.h"
#include "ui/effects/ButtonEffect.h"
#include "ui/effects/ClickToDestroyObject.h"
#include "ui/input/DynamicEventGameObject.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class ButtonFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    button = GameObject::CreateUI("button");
    button->transform()->SetLocalScale({2, 2, 1});
    binding = vh::DynamicEventGameObject::Get(button);
  }
  // One event object serves both press and release, so the fixture's events differ only in the
  // handler that is called.
  void Down() { binding->OnPointerDown(data); }
  void Up() { binding->OnPointerUp(data); }
  Vector3 scale() const { return button->transform()->localScale(); }

  vhtest::TestGame game;
  GameObject* button = nullptr;
  vh::DynamicEventGameObject* binding = nullptr;
  engine::PointerEventData data{nullptr};
};

TEST_F(ButtonFixture, PressShrinksAndReleaseRestoresTheFormerScale) {
  button->AddComponent<vh::ButtonClickEffect>();
  game.Step();
  Down();
  // 2 x 0.9 = 1.8, so the press scales the button's own size and does not set a fixed one.
  EXPECT_FLOAT_EQ(scale().x, 1.8f);
  Up();
  EXPECT_EQ(scale(), (Vector3{2, 2, 1}));
}

TEST_F(ButtonFixture, OverlappingPressesShareOneRestScale) {
  button->AddComponent<vh::ButtonClickEffect>();
  game.Step();
  Down();
  Down();  // a second finger
  EXPECT_FLOAT_EQ(scale().x, 1.8f) << "not shrunk twice";
  Up();
  EXPECT_FLOAT_EQ(scale().x, 1.8f) << "one finger still down";
  Up();
  EXPECT_EQ(scale(), (Vector3{2, 2, 1}));
  Up();  // a stray release changes nothing
  EXPECT_EQ(scale(), (Vector3{2, 2, 1}));
}

TEST_F(ButtonFixture, SelectedReplaysItsTweensOnlyOnChangeAndAnimatesBothWays) {
  auto* mark = GameObject::CreateUI("mark", button);
  mark->SetActive(false);
  auto* move = button->AddComponent<engine::TweenPosition>();
  move->from = {0, 0, 0};
  move->to = {0, 100, 0};
  // Switched off before the effect is added, so the tween does not move the button until the
  // selection changes.
  move->SetEnabled(false);
  auto* effect = button->AddComponent<vh::ButtonEffect>();
  effect->BgMark = mark;
  game.Step();
  effect->SetSelected(true);
  EXPECT_TRUE(mark->activeSelf());
  game.StepSeconds(0.5);
  // Half a second covers half of the 100 units, so a full run takes about a second. The tolerance
  // of 3 allows for frame rounding.
  EXPECT_NEAR(button->transform()->localPosition().y, 50, 3);
  effect->SetSelected(true);  // same value: no replay from the start
  EXPECT_NEAR(button->transform()->localPosition().y, 50, 3);
  // 0.5 + 0.6 s takes the forward run past its end, so the way back starts from 100.
  game.StepSeconds(0.6);
  effect->SetSelected(false);
  EXPECT_FALSE(mark->activeSelf());
  game.StepSeconds(0.5);
  EXPECT_NEAR(button->transform()->localPosition().y, 50, 3) << "deselecting glides back";
  game.StepSeconds(0.6);
  EXPECT_NEAR(button->transform()->localPosition().y, 0, 1e-3);
}

TEST_F(ButtonFixture, ClickToDestroyWaitsItsDelayInGameTime) {
  auto* target = GameObject::Create("target");
  auto* click = button->AddComponent<vh::ClickToDestroyObject>();
  click->TargetObject = target;
  click->DelayTime = 0;
  int raised = 0;
  click->onDestroy.Add([&raised] { ++raised; });
  engine::Ref<GameObject> ref(target);
  // The reference turns false when its object is destroyed. The event has already fired on the
  // click, but the object is checked only after the next step.
  game.Step();
  // The press must come first, because the binding ignores a click that no press came before.
  Down();
  binding->OnPointerClick(data);
  EXPECT_EQ(raised, 1) << "destroyed on the click itself";
  game.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(raised, 1);

  auto* second = GameObject::Create("second");
  // No TargetObject is set here, and the component's own object is the one that goes.
  auto* delayed = second->AddComponent<vh::ClickToDestroyObject>();
  delayed->DelayTime = 1;
  engine::Ref<GameObject> secondRef(second);
  game.Step();
  auto* secondBinding = vh::DynamicEventGameObject::Get(second);
  engine::PointerEventData press(nullptr);
  secondBinding->OnPointerDown(press);
  secondBinding->OnPointerClick(press);
  // With the time scale at 0, two seconds of frames add nothing to the one-second delay. The 1.1 s
  // stepped after the scale is back at 1 are what complete it.
  engine::Time::SetTimeScale(0);
  game.StepSeconds(2);
  EXPECT_TRUE(secondRef) << "a paused game delays it";
  engine::Time::SetTimeScale(1);
  game.StepSeconds(1.1);
  EXPECT_FALSE(secondRef);
}

}  // namespace
