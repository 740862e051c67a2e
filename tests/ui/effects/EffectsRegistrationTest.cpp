/*
 * Registers the UI effect types in a fresh registry and looks them up by name. The names are exact
 * string keys, so a renamed class or a changed spelling fails here, and the failure message prints
 * the missing name.
 */
#include <gtest/gtest.h>

#include "platform/reflect/Registry.h"
#include "ui/effects/EffectsRegistration.h"

namespace {

TEST(EffectsRegistrationTest, RegistersEveryComponentAndRecordUnderItsName) {
  engine::Registry registry;
  vh::RegisterUiEffectsComponents(registry);
  for (const char* name :
       {"TweenAudioVolume", "TweenBezierPath", "TweenFactor", "TweenScaleSize", "TweenSprite", "CrossFadeUI",
        "FadeMaskUI", "ImageFlip", "FrameAni", "CountdownText", "UIStartEffect", "FpsTextbox", "Deactive",
        "DeactivePlatfrom", "DelayActiveGameObject", "DontDestroyObject", "SelfDestroy", "VisableOnce",
        "VisibleVesperGlobal", "VisibleVesperMainland", "ButtonClickEffect", "ButtonClickEffectEx", "ButtonEffect",
        "ClickToDestroyObject"})
    EXPECT_NE(registry.FindComponent(name), nullptr) << name;
  // Records are looked up apart from components, and a nested type is registered under its outer
  // type's name and a dot.
  for (const char* name : {"TweenValueBase", "TweenFloatValue", "TweenVec3Value", "FadeMaskUI.Fade",
                           "FadeMaskUI.FadeValue", "DelayActiveGameObject.TargetObjectState"})
    EXPECT_NE(registry.FindRecord(name), nullptr) << name;
}

}  // namespace
