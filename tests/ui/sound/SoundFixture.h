#pragma once
// A sound manager on a silent back-end, with its stored preferences in a folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/object/GameObject.h"
#include "tests/support/TestGame.h"
#include "ui/sound/SoundManager.h"

namespace soundtest {

class SoundFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioMixer::SetBackend(std::make_unique<engine::SilentAudioBackend>());
    mFolder = std::filesystem::temp_directory_path() / ("vh_sound_" + std::to_string(::getpid()));
    std::filesystem::create_directories(mFolder);
    Restart();
  }
  void TearDown() override {
    engine::Device::Current().Reset();
    std::filesystem::remove_all(mFolder);
  }
  // A later run of the game: fresh device state over the same folder.
  void Restart() {
    engine::Device::Current().Reset();
    engine::Application::SetPersistentDataPath(mFolder.string());
  }
  vh::SoundManager* MakeManager() {
    auto* object = engine::GameObject::Create("SoundManager");
    auto* manager = object->AddComponent<vh::SoundManager>();
    manager->Initial();
    return manager;
  }
  static std::shared_ptr<engine::AudioClip> Clip(float seconds = 1) {
    return engine::AudioClip::FromSamples("clip", std::vector<float>(static_cast<size_t>(seconds * 1000), 0.0f), 1, 1000);
  }
  int PooledObjects(vh::SoundManager* manager) const {
    return static_cast<int>(manager->gameObject()->children().size());
  }

  vhtest::TestGame game;
  std::filesystem::path mFolder;
};

}  // namespace soundtest
