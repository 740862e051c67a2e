/*
 * Checks tween helpers for sizes, sprites, volume and shared settings. Most tests apply a value or
 * a sample directly and compare the result at once, so no frames are needed; only the volume test
 * steps the game to see a tween run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Image.h"
#include "tests/support/TestGame.h"
#include "ui/effects/TweenAudioVolume.h"
#include "ui/effects/TweenFactor.h"
#include "ui/effects/TweenFloatValue.h"
#include "ui/effects/TweenScaleSize.h"
#include "ui/effects/TweenSprite.h"
#include "ui/effects/TweenVec3Value.h"

namespace {

using engine::Vector2;

TEST(TweenSettingsTest, FloatSettingsDefaultToAOnceLinearRealTimeRun) {
  vhtest::TestGame game;
  vh::TweenFloatValue settings(0, 1, 0.2f);
  EXPECT_FLOAT_EQ(settings.Length(), 0.2f);
  auto* tween = engine::GameObject::Create("t")->AddComponent<vh::TweenFactor>();
  // A stale delay is planted so that the check for 0 proves Apply overwrites it.
  tween->delay = 5;
  settings.Apply(*tween);
  EXPECT_EQ(tween->style, engine::TweenStyle::Once);
  EXPECT_EQ(tween->method, engine::EaseMethod::Linear);
  EXPECT_TRUE(tween->ignoreTimeScale);
  EXPECT_FLOAT_EQ(tween->delay, 0);
  EXPECT_FLOAT_EQ(tween->duration, 0.2f);
  EXPECT_FLOAT_EQ(tween->to, 1);
}

TEST(TweenScaleSizeTest, WidthScalesTheBaseWidthAndKeepsTheCurrentHeight) {
  vhtest::TestGame game;
  auto* object = engine::GameObject::CreateUI("panel");
  auto* rect = static_cast<engine::RectTransform*>(object->transform());
  rect->SetSizeDelta({200, 100});
  auto* tween = object->AddComponent<vh::TweenScaleSize>();
  tween->Type = vh::TweenScaleSize::DimensionType::Width;
  // Only the 0.5 counts here: 200 x 0.5 = 100 wide, while the factor 3 for the height is ignored.
  tween->SetValue({0.5f, 3});
  EXPECT_EQ(rect->sizeDelta(), (Vector2{100, 100}));
  tween->Type = vh::TweenScaleSize::DimensionType::Both;
  // 200 x 2 by 100 x 3 gives 400 by 300. Had the current width of 100 become the new base, the
  // result would be 200 wide.
  tween->SetValue({2, 3});
  EXPECT_EQ(rect->sizeDelta(), (Vector2{400, 300})) << "factors of the size first taken";
}

TEST(TweenSpriteTest, SwapsJustAfterTheMiddle) {
  vhtest::TestGame game;
  auto* object = engine::GameObject::CreateUI("icon");
  auto* image = object->AddComponent<engine::Image>();
  auto* tween = object->AddComponent<vh::TweenSprite>();
  // The two sprites have no content, so the checks tell them apart by pointer alone.
  tween->from = std::make_shared<engine::Sprite>();
  tween->to = std::make_shared<engine::Sprite>();
  // Exactly half still belongs to the first sprite; the swap needs a factor above 0.5.
  tween->Sample(0.5f, false);
  EXPECT_EQ(image->sprite(), tween->from);
  tween->Sample(0.51f, false);
  EXPECT_EQ(image->sprite(), tween->to);
}

TEST(TweenAudioVolumeTest, BeginWithNoDurationSetsTheEndVolumeAtOnce) {
  vhtest::TestGame game;
  auto* object = engine::GameObject::Create("speaker");
  auto* source = object->AddComponent<engine::AudioSource>();
  // The numbers after the object are the start volume, the end volume and the duration. With a
  // duration of 0 the end value is set inside the call and the tween is left disabled.
  auto* tween = vh::TweenAudioVolume::Begin(object, 1, 0.25f, 0, 0);
  EXPECT_FLOAT_EQ(source->volume(), 0.25f);
  EXPECT_FALSE(tween->enabled());
  // The second call on the same object has to start the disabled tween again: from 1 to 0 over one
  // second, it is at 0.5 halfway.
  vh::TweenAudioVolume::Begin(object, 1, 0, 1, 0);
  EXPECT_FLOAT_EQ(source->volume(), 1);
  game.StepSeconds(0.5);
  EXPECT_NEAR(source->volume(), 0.5f, 0.02f) << "runs on its own settings over the duration";
}

}  // namespace
