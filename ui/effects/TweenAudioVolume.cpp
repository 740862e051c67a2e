/*
 * Sends each tweened value to a list of audio sources gathered on first use. The last value is
 * kept in mVolume, so reading it back doesn't ask the sources.
 */
#include "ui/effects/TweenAudioVolume.h"

#include "platform/object/GameObject.h"

namespace vh {

TweenAudioVolume* TweenAudioVolume::Begin(engine::GameObject* target, float from, float to, float duration, float delay) {
  return BeginFromTo<TweenAudioVolume>(target, from, to, duration, delay);
}

const std::vector<engine::Ref<engine::AudioSource>>& TweenAudioVolume::Sources() {
  if (!mSourcesTaken) {
    // Set even if nothing is found, so the search runs once; includeChildren has to be set before
    // then.
    mSourcesTaken = true;
    auto found = includeChildren ? GetComponentsInChildren<engine::AudioSource>(true) : GetComponents<engine::AudioSource>();
    for (auto* source : found) mSources.emplace_back(source);
  }
  return mSources;
}

void TweenAudioVolume::SetValue(const float& value) {
  mVolume = value;
  for (const auto& source : Sources())
    if (engine::AudioSource* s = source.get()) s->SetVolume(value);
}

}  // namespace vh
