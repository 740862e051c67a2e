/*
 * Drives buttons, toggles, a slider and an input field with simulated pointer and key input and
 * checks their state and callbacks. Each fixture test builds its control on the scene's canvas,
 * runs a frame, then schedules input for the next frame and steps until it has played out. Input
 * scheduled without stepping has no effect yet, so the checks come after the steps. The last test
 * needs no scene and calls the input field's character validation directly.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiTestScene.h"

namespace {

using engine::Vector2;
using uitest::MakeRect;
using uitest::RectOf;

// Objects made without an offset sit here, so a tap at this point lands on them.
constexpr Vector2 kCentre{540, 960};

class Controls : public ::testing::Test {
 protected:
  // Puts an Image on the object before the control itself; the tint test reads the control's
  // colour back from that Image.
  template <class T>
  T* Control(const std::string& name, Vector2 size, Vector2 at = {}) {
    auto* o = MakeRect(name, scene.canvasObject, size, at);
    o->AddComponent<engine::Image>();
    return o->AddComponent<T>();
  }
  // Schedules a tap and runs three frames, so callers can check the outcome as soon as it returns.
  void Tap(Vector2 where) {
    scene.driver.Tap(scene.nextFrame(), where);
    scene.game.StepFrames(3);
  }
  uitest::UiTestScene scene;
};

TEST_F(Controls, AButtonClicksOnlyWhileInteractableInItsGroups) {
  auto* button = Control<engine::Button>("ok", {200, 100});
  int clicks = 0;
  button->onClick().Add([&] { ++clicks; });
  scene.game.Step();
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);

  auto* group = scene.canvasObject->AddComponent<engine::CanvasGroup>();
  // The group sits on the canvas, above the button, so it disables the button although the
  // button's own flag is still on. Afterwards the two are swapped, showing that either one blocks
  // clicks.
  group->SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Disabled);
  group->SetInteractable(true);
  button->SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ButtonTintFollowsPressAndHighlight) {
  auto* button = Control<engine::Button>("ok", {200, 100});
  auto* image = button->GetComponent<engine::Image>();
  scene.game.Step();
  // A drag that stays on one point serves as a press held for a while, so the first step can see
  // the pressed colour before release.
  scene.driver.Drag(scene.nextFrame(), {kCentre, kCentre}, 2);
  scene.game.Step();
  EXPECT_EQ(image->tint(), button->colors().pressedColor);
  scene.game.StepFrames(4);
  EXPECT_EQ(image->tint(), button->colors().selectedColor) << "a tapped button stays selected";
}

TEST_F(Controls, TogglesInAGroupAreExclusive) {
  auto* groupObject = MakeRect("tabs", scene.canvasObject, {600, 100});
  auto* group = groupObject->AddComponent<engine::ToggleGroup>();
  engine::Toggle* tabs[3];
  for (int i = 0; i < 3; ++i) {
    // The tabs are centred 200 apart at -200, 0 and 200, so a tap 200 right of the centre hits the
    // third.
    tabs[i] = Control<engine::Toggle>("tab" + std::to_string(i), {100, 100}, {-200.0f + 200.0f * static_cast<float>(i), 0});
    tabs[i]->SetGroup(group);
  }
  // The first tab is switched on before the listeners are added, so the log holds only changes
  // caused by taps.
  tabs[0]->SetIsOn(true);
  std::vector<std::pair<int, bool>> changes;
  for (int i = 0; i < 3; ++i) tabs[i]->onValueChanged().Add([&changes, i](bool on) { changes.emplace_back(i, on); });
  scene.game.Step();

  Tap(kCentre + Vector2{200, 0});
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_TRUE(tabs[2]->isOn());
  // The tab that goes off reports before the one that comes on.
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));

  Tap(kCentre + Vector2{200, 0});  // the last one on stays on
  EXPECT_TRUE(tabs[2]->isOn());
  group->SetAllowSwitchOff(true);
  Tap(kCentre + Vector2{200, 0});
  EXPECT_FALSE(tabs[2]->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Controls, ASliderTakesItsValueFromThePointer) {
  auto* slider = Control<engine::Slider>("volume", {400, 40});
  auto* area = MakeRect("fillArea", slider->gameObject(), {0, 0});
  // Anchors from 0 to 1 with no extra size stretch the area over the slider, and the fill's right
  // anchor then equals the value's share of the range.
  RectOf(area)->SetAnchorMin({0, 0});
  RectOf(area)->SetAnchorMax({1, 1});
  auto* fill = MakeRect("fill", area, {0, 0});
  slider->SetFillRect(RectOf(fill));
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  std::vector<float> values;
  slider->onValueChanged().Add([&](float v) { values.push_back(v); });
  scene.game.Step();

  // The slider is 400 wide, so 100 right of the centre is 300 / 400 = 0.75 of the range, or 7.5.
  Tap(kCentre + Vector2{100, 0});  // three quarters along
  EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds to a whole number
  EXPECT_FLOAT_EQ(RectOf(fill)->anchorMax().x, 0.8f);
  // The drag ends 100 beyond the left edge, so the value must stop at the minimum.
  scene.driver.Drag(scene.nextFrame(), {kCentre + Vector2{-100, 0}, kCentre + Vector2{-300, 0}}, 4);
  scene.game.StepFrames(6);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_EQ(values.front(), 8);
  EXPECT_EQ(values.back(), 0);
}

TEST_F(Controls, AnInputFieldTakesValidatedTextAndEndsTheEdit) {
  auto* field = Control<engine::InputField>("age", {300, 80});
  auto* label = MakeRect("label", field->gameObject(), {300, 80})->AddComponent<engine::Text>();
  // The label covers the whole field, so it is taken out of hit testing and the tap reaches the
  // field.
  label->SetRaycastTarget(false);
  field->SetTextComponent(label);
  field->SetCharacterValidation(engine::InputField::CharacterValidation::Integer);
  field->SetCharacterLimit(3);
  std::vector<std::string> ended;
  field->onEndEdit().Add([&](const std::string& t) { ended.push_back(t); });
  scene.game.Step();

  Tap(kCentre);
  ASSERT_TRUE(field->isFocused());
  // The letter and the Chinese character are refused, and the limit of 3 drops "34", leaving
  // "-12". The literal is split because the hex escape would otherwise swallow the digits after
  // it.
  scene.driver.Type(scene.nextFrame(), "-1a2\xE4\xB8\x80" "34");
  scene.game.Step();
  EXPECT_EQ(field->text(), "-12");
  EXPECT_EQ(label->text(), "-12");
  // Backspace comes two frames before Return, so the text that ends the edit is already "-1".
  scene.driver.Key(scene.nextFrame(), engine::KeyCode::Backspace);
  scene.driver.Key(scene.nextFrame() + 2, engine::KeyCode::Return);
  scene.game.StepFrames(4);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"-1"}));

  // Escape ends the edit with the text from before it.
  field->ActivateInputField();
  // The handler's return value is what gets inserted, so typing 9 turns "-1" into "-10".
  field->onValidateInput() = [](const std::string&, int, char32_t c) { return c == U'9' ? U'0' : c; };
  scene.driver.Type(scene.nextFrame(), "9");
  scene.game.Step();
  EXPECT_EQ(field->text(), "-10");
  scene.driver.BackKey(scene.nextFrame());
  scene.game.StepFrames(2);
  EXPECT_EQ(field->text(), "-1");
  EXPECT_EQ(ended.back(), "-1");
}

TEST(InputFieldValidation, ContentTypesAcceptOnlyTheirCharacters) {
  using V = engine::InputField::CharacterValidation;
  struct Case {
    V rule;
    std::u32string text;
    char32_t added;
    // An expected 0 means the character is refused; other values are what is inserted, possibly
    // changed, as when a decimal comma becomes a point or a name's first letter a capital. Each
    // character is added at the end of the text.
    char32_t expected;
  } cases[] = {
      {V::Integer, U"", U'-', U'-'},        {V::Integer, U"1", U'-', 0},
      {V::Decimal, U"1", U',', U'.'},       {V::Decimal, U"1.5", U'.', 0},
      {V::Alphanumeric, U"a", U'_', 0},     {V::Name, U"", U'j', U'J'},
      {V::Name, U"Jo", U'E', U'e'},         {V::Name, U"Jo ", U' ', 0},
      {V::EmailAddress, U"a@b", U'@', 0},   {V::EmailAddress, U"a.", U'.', 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::InputField::Validate(c.rule, c.text, static_cast<int>(c.text.size()), c.added), c.expected)
        << static_cast<int>(c.rule) << " after " << c.text.size() << " chars";
}

}  // namespace
