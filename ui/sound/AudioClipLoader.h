#pragma once
// Audio clips by name from a bundle group, decoded for playing.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace vh {

// Null when the resource manager is missing or the clip is not found or does not decode.
std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& clipName, const std::string& groupName);

}  // namespace vh
