#pragma once
// Audio clips by name from a bundle group, decoded for playing.
#include <memory>
#include <string>

#include "platform/assets/AudioClipAsset.h"
#include "platform/audio/AudioClip.h"

namespace vh {

// The asset's WAV or Ogg bytes decoded; null (logged by the decoder) when they are bad.
std::shared_ptr<engine::AudioClip> AudioClipFromAsset(const engine::AudioClipAsset& asset);

// Null when the resource manager is missing or the clip is not found or does not decode.
std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& clipName, const std::string& groupName);

}  // namespace vh
