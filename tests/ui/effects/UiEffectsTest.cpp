/*
 * Runs frame-driven UI effects on live objects: sprite animation, cross fades, a fading mask,
 * image flips and a frame rate label. Each test wires the components by hand, steps the game to
 * chosen moments and reads back the sprite, alpha, colour or text. Callbacks are counted so that
 * their timing can be checked against the visible state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/device/DeviceProfile.h"
#include "platform/device/Screen.h"
#include "platform/device/SystemInfo.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "ui/effects/CrossFadeUI.h"
#include "ui/effects/FadeMaskUI.h"
#include "ui/effects/FpsTextbox.h"
#include "ui/effects/FrameAni.h"
#include "ui/effects/ImageFlip.h"

namespace {

using engine::GameObject;

// The name lets a test tell which sprite an image is showing.
std::shared_ptr<const engine::Sprite> NamedSprite(const char* name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

TEST(FrameAniTest, WithSpeedTwoEachSpriteAfterTheFirstStaysThreeFrames) {
  vhtest::TestGame game;
  auto* object = GameObject::CreateUI("ani");
  auto* image = object->AddComponent<engine::Image>();
  auto* ani = object->AddComponent<vh::FrameAni>();
  ani->Speed = 2;
  ani->Sprites = {NamedSprite("a"), NamedSprite("b"), NamedSprite("c")};
  std::string shown;
  for (int frame = 1; frame <= 12; ++frame) {
    game.Step();
    shown += image->sprite()->name;
  }
  // The first sprite gets two frames and the later ones three: 2 + 3 + 3 + 3 + 1 = 12. The list
  // wraps round, and on its second turn "a" also stays for three frames.
  EXPECT_EQ(shown, "aabbbcccaaab");
}

TEST(CrossFadeUITest, FadesInHoldsAndFadesOutBeforeFinishing) {
  vhtest::TestGame game;
  auto* object = GameObject::CreateUI("splash");
  auto* group = object->AddComponent<engine::CanvasGroup>();
  auto* tween = object->AddComponent<engine::TweenAlpha>();
  // Off at the start, so the alpha does not move until PlayForward.
  tween->SetEnabled(false);
  tween->from = 0;
  tween->to = 1;
  auto* fade = object->AddComponent<vh::CrossFadeUI>();
  fade->CanvasGroup = group;
  fade->TweenAlpha = tween;
  fade->ClickToSkip = false;
  int finished = 0;
  fade->OnFinished.Add([&finished] { ++finished; });
  bool hold = true;
  // The hook is asked again while it answers Wait, so changing the captured flag later is enough
  // to let the fade-out begin.
  fade->OnWillFadeOut.Add([&hold] {
    return hold ? vh::CrossFadeUI::WillFadeOutReturn::WFOR_Wait : vh::CrossFadeUI::WillFadeOutReturn::WFOR_Continue;
  });
  game.Step();
  EXPECT_FLOAT_EQ(group->alpha(), 0) << "transparent once started";
  fade->PlayForward();
  game.StepSeconds(0.5);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.03f);
  // 2.1 s have passed by now, enough for the one-second fade-in and the hold after it.
  game.StepSeconds(1.6);
  EXPECT_FLOAT_EQ(group->alpha(), 1) << "fade-in and hold done, held by the hook";
  game.StepSeconds(1);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  hold = false;
  // The fade-out's time counts from the hook's release and not from the end of the hold. Otherwise
  // the extra second of waiting would have used it up and the alpha would drop straight to 0.
  game.StepSeconds(0.5);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.05f) << "the fade-out runs over its time instead of jumping";
  EXPECT_EQ(finished, 0);
  game.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_EQ(finished, 1);
}

TEST(FadeMaskUITest, AFailingFinishIsLoggedAndTheMaskStillGoes) {
  vhtest::TestGame game;
  vhtest::LogCapture log;
  auto* mask = GameObject::CreateUI("FadeMask");
  auto* image = mask->AddComponent<engine::Image>();
  mask->AddComponent<engine::TweenAlpha>();
  auto* fade = mask->AddComponent<vh::FadeMaskUI>();
  fade->Image = image;
  engine::Ref<GameObject> alive(mask);
  vh::FadeMaskUI::Fade params;
  // The three phases end at 0.5, 1.0 and 1.5 s. The samples at 0.25, 1.05 and 1.65 s fall in the
  // middle of the fade-in, just into the fade-out and after the finish.
  params.FadeIn = 0.5f;
  params.FadeKeep = 0.5f;
  params.FadeOut = 0.5f;
  params.FadeColor = engine::Color::black();
  int willFadeOut = 0;
  // The finish callback throws on purpose. The exception has to be caught inside the fade, its
  // message logged, and the mask destroyed all the same.
  fade->Play(params, [&willFadeOut] { ++willFadeOut; }, [] { throw std::runtime_error("gone"); });
  game.StepSeconds(0.25);
  EXPECT_NEAR(image->color().a, 0.5f, 0.05f) << "a fade without a curve runs straight";
  game.StepSeconds(0.8);
  EXPECT_EQ(willFadeOut, 1);
  game.StepSeconds(0.6);
  EXPECT_TRUE(log.Contains("Scene had destroyed!!!: gone."));
  EXPECT_FALSE(alive);
}

TEST(ImageFlipTest, TwoFlipsInOneFrameFlipOnceToTheSecond) {
  vhtest::TestGame game;
  auto* root = GameObject::CreateUI("flip");
  auto* a = GameObject::CreateUI("a", root)->AddComponent<engine::Image>();
  auto* b = GameObject::CreateUI("b", root)->AddComponent<engine::Image>();
  auto* flip = root->AddComponent<vh::ImageFlip>();
  // The image at index 1 starts as the front, so the first flip turns to index 0.
  flip->ImagePair = {a, b};
  flip->FrontAlpha = vh::TweenFloatValue(1, 0, 0.5f);
  flip->BackAlpha = vh::TweenFloatValue(0, 1, 0.5f);
  game.Step();
  // This request is replaced before a frame runs, so neither its sprite nor its colour is ever
  // shown.
  flip->Flip(NamedSprite("one"), false, engine::Color{1, 0, 0, 1});
  flip->Flip(NamedSprite("two"), true, engine::Color{0, 1, 0, 1});
  game.Step();
  ASSERT_TRUE(a->sprite());
  EXPECT_EQ(a->sprite()->name, "two") << "the back image (index 0) took the pending sprite";
  // 1.2 s is long enough for two flips of 0.5 s. Had both requests run, the front would be back at
  // index 1 and the second image would hold a sprite.
  game.StepSeconds(1.2);
  EXPECT_EQ(flip->Front(), 0) << "swapped once after the flip's 0.5 s";
  EXPECT_FALSE(b->sprite());
  EXPECT_EQ(a->color(), (engine::Color{0, 1, 0, 1}));
}

TEST(FpsTextboxTest, ShowsTheRateTheScreenAndTheModel) {
  vhtest::TestGame game;
  engine::DeviceProfile profile;
  profile.width = 1080;
  profile.height = 1920;
  engine::Screen::SetProfile(profile);
  auto* object = GameObject::CreateUI("fps");
  auto* text = object->AddComponent<engine::Text>();
  object->AddComponent<vh::FpsTextbox>()->FpsText = text;
  // 50 frames of 0.02 s make one second, which gives the rate of 50 and the 20.0 ms per frame.
  game.StepFrames(51, 0.02);  // the 50 frames' float sum may land just short of 1 s
  EXPECT_EQ(text->text(), "50(20.0ms), Screen:1080x1920\n" + engine::SystemInfo::deviceModel());
}

}  // namespace
