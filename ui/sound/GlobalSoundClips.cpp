/*
 * Holds one process-wide clip list that Set replaces whole and Get reads by index.
 */
#include "ui/sound/GlobalSoundClips.h"

#include <string>

#include "platform/log/Debug.h"

namespace vh {
namespace {

// Created empty on first use, so until Set has run Get logs a warning and returns null for every
// index.
std::vector<std::shared_ptr<engine::AudioClip>>& Clips() {
  static std::vector<std::shared_ptr<engine::AudioClip>> clips;
  return clips;
}

}  // namespace

void GlobalSoundClips::Set(std::vector<std::shared_ptr<engine::AudioClip>> clips) { Clips() = std::move(clips); }

std::shared_ptr<engine::AudioClip> GlobalSoundClips::Get(int index) {
  const auto& clips = Clips();
  if (index < 0 || static_cast<size_t>(index) >= clips.size()) {
    engine::Debug::LogWarning("GlobalSoundClips: no global clip " + std::to_string(index));
    return nullptr;
  }
  return clips[static_cast<size_t>(index)];
}

}  // namespace vh
