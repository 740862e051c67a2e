/*
 * Gives each test its own game, stepped by hand, and a view of what was played.
 */
#pragma once
// A test game with a fresh silent back-end and no microphone devices.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/SilentAudioBackend.h"
#include "tests/support/TestGame.h"

namespace audiotest {

// Seconds per frame; a quarter is exact in binary, so summed steps carry no rounding error.
constexpr double kStep = 0.25;

class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto silent = std::make_unique<engine::SilentAudioBackend>();
    // Taken before the move, which leaves silent null and hands ownership to the mixer.
    backend = silent.get();
    engine::AudioMixer::SetBackend(std::move(silent));
    engine::Microphone::RemoveAllDevices();
  }
  void TearDown() override { engine::Microphone::RemoveAllDevices(); }
  void Steps(int n) { game.StepFrames(n, kStep); }

  vhtest::TestGame game;
  engine::SilentAudioBackend* backend = nullptr;
};

}  // namespace audiotest
