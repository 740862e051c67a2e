/*
 * Runs the UI sound registration on a fresh registry and looks up two components and one record by
 * name, so a registration that is dropped or renamed fails here.
 */
#include <gtest/gtest.h>

#include "platform/reflect/Registry.h"
#include "ui/sound/SoundRegistration.h"

namespace {

TEST(SoundRegistrationTest, RegistersTheManagerTheClickSoundAndTheRecord) {
  engine::Registry registry;
  vh::RegisterUiSoundComponents(registry);
  EXPECT_NE(registry.FindComponent("SoundManager"), nullptr);
  EXPECT_NE(registry.FindComponent("ButtonClickSound"), nullptr);
  EXPECT_NE(registry.FindRecord("SoundClip"), nullptr);
}

}  // namespace
