/*
 * Feeds hand-made SDL events through the input translator and checks what the engine's Input then
 * reports: mouse buttons, touches, wheel, keys and typed text. No window is opened; the events are
 * built in memory and passed straight to the translator. A test works in frames: the events go in,
 * the pump is closed, Input is sampled, and the expectations read that one sample. Input and
 * Screen are global, so the fixture sets them up before each test and clears Input again
 * afterwards.
 */
#include "platform/render/SdlInputTranslator.h"

#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "tests/support/TestGame.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// Motion and button events live in different members of the SDL_Event union, so the coordinates go
// into the member that matches the type. The button argument has no effect on a motion event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
  }
  return e;
}

SDL_Event Wheel(float y) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = y;
  e.wheel.y = static_cast<Sint32>(y);
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return e;
}

SDL_Event Key(SDL_Keycode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = code;
  return e;
}

// A 540 x 960 screen; each Frame() pumps the events given and samples them as the input phase does.
class SdlInputTranslatorTest : public ::testing::Test {
 protected:
  SdlInputTranslatorTest() {
    Input::Reset();
    engine::DeviceProfile profile;
    profile.width = 540;
    profile.height = 960;
    engine::Screen::SetProfile(profile);
  }
  ~SdlInputTranslatorTest() override { Input::Reset(); }

  // The order matters: Translate collects the events, EndPump closes the batch, and only then does
  // Sample publish it under a new frame number. An empty list is still a full frame, which lets
  // phases move on and held gestures time out.
  void Frame(std::initializer_list<SDL_Event> events) {
    for (const auto& e : events) translator.Translate(e);
    translator.EndPump();
    Input::Sample(++frame, 1.0f / 60);
  }

  engine::SdlInputTranslator translator;
  int frame = 0;
};

TEST_F(SdlInputTranslatorTest, LeftButtonPressDragAndReleaseAreMouseAndFingerZero) {
  Frame({Mouse(SDL_MOUSEMOTION, 100, 60), Mouse(SDL_MOUSEBUTTONDOWN, 100, 60)});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Positions are pixel centres with y flipped on the 960 high screen: x is 100 + 0.5, y is 960 -
  // 60 - 0.5 = 899.5.
  EXPECT_EQ(Input::mousePosition(), (Vector2{100.5f, 899.5f})) << "from the bottom-left corner";
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  Frame({Mouse(SDL_MOUSEMOTION, 130, 20)});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // SDL's y fell from 60 to 20, which is 40 upwards once flipped.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, 40}));
  EXPECT_TRUE(Input::GetMouseButton(0));

  Frame({Mouse(SDL_MOUSEBUTTONUP, 130, 20)});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame({Mouse(SDL_MOUSEMOTION, 200, 200)});
  EXPECT_EQ(Input::touchCount(), 0) << "moving without a button is no finger";

  // Other buttons are mouse buttons only.
  Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)});
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTranslatorTest, LosingFocusCancelsAHeldFinger) {
  Frame({Mouse(SDL_MOUSEBUTTONDOWN, 100, 100)});
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Frame({focus});
  // The cancelled finger is still reported for this frame, so that game code gets to see the
  // Canceled phase.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlInputTranslatorTest, WheelScrollsAndPinchesWithCtrl) {
  Frame({Mouse(SDL_MOUSEMOTION, 270, 480), Wheel(-2)});
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -2}));
  EXPECT_EQ(Input::touchCount(), 0);

  Frame({Key(SDLK_LCTRL, true), Wheel(3)});
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0})) << "a pinch is no scroll";
  auto distance = [] { return Input::GetTouch(1).position.x - Input::GetTouch(0).position.x; };
  // The fingers start 200 apart whatever the wheel said; the three steps show only in the next
  // frame.
  EXPECT_FLOAT_EQ(distance(), 200);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ((Input::GetTouch(0).position.x + Input::GetTouch(1).position.x) / 2, 270.5f)
      << "about the pointer";

  Frame({});
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Each wheel step scales the distance by 1.1, so three steps give 1.1 x 1.1 x 1.1 = 1.331 and
  // about 266 pixels.
  EXPECT_NEAR(distance(), 200 * 1.331f, 0.5f) << "wheel up spreads the fingers";

  Frame({Wheel(-1)});
  Frame({Key(SDLK_LCTRL, false)});
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << "letting go of Ctrl lifts the fingers";
  Frame({});
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTranslatorTest, APinchLiftsOnceTheWheelRests) {
  Frame({Key(SDLK_RCTRL, true), Wheel(1)});
  int framesHeld = 0;
  // The limit of 100 frames keeps a pinch that never lifts from hanging the suite. At 60 frames a
  // second the accepted 5 to 20 frames are about 0.08 to 0.33 seconds.
  while (Input::touchCount() == 2 && Input::GetTouch(0).phase != TouchPhase::Ended && framesHeld < 100) {
    Frame({});
    ++framesHeld;
  }
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_GE(framesHeld, 5);
  EXPECT_LE(framesHeld, 20);
}

TEST_F(SdlInputTranslatorTest, EscapeAndBackspaceAreTheBackKey) {
  Frame({Key(SDLK_ESCAPE, true)});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Frame({Key(SDLK_ESCAPE, false), Key(SDLK_BACKSPACE, true)});
  // Escape went up in this same frame, so this second press can only come from Backspace standing
  // in for it.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
  Frame({Key(SDLK_BACKSPACE, false)});
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));

  SDL_Event repeat = Key(SDLK_ESCAPE, true);
  repeat.key.repeat = 1;
  Frame({Key(SDLK_ESCAPE, true)});
  Frame({repeat});
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "a held key is one press";
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The text is three bytes of UTF-8 for two characters, which shows that inputString passes
  // multi-byte text through unchanged.
  SDL_strlcpy(text.text.text, "h\xC3\xA9", sizeof(text.text.text));
  Frame({Key(SDLK_ESCAPE, false), text, Key(SDLK_RETURN, true)});
  EXPECT_EQ(Input::inputString(), "h\xC3\xA9");
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(SdlInputTranslatorTest, BackspaceInAFocusedInputFieldOnlyEdits) {
  vhtest::TestGame game;
  auto* system = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  auto* field = engine::GameObject::CreateUI("field")->AddComponent<engine::InputField>();
  game.Step();
  system->SetSelectedGameObject(field->gameObject());
  field->ActivateInputField();
  ASSERT_TRUE(field->isFocused());

  Frame({Key(SDLK_BACKSPACE, true)});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "typing must not close the window";
  Frame({Key(SDLK_BACKSPACE, false)});
  // The release has to stay hidden as well, or Escape would go up without ever having gone down.
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

}  // namespace
