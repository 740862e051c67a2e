#pragma once
// Fades the volume of the audio sources on its object (and below it, with includeChildren).
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/object/Ref.h"
#include "platform/tween/TypedTweener.h"

namespace vh {

class TweenAudioVolume : public engine::TypedTweener<float> {
 public:
  bool includeChildren = false;

  // Runs on the tween's own settings; a duration of 0 or less applies `to` at once.
  static TweenAudioVolume* Begin(engine::GameObject* target, float from, float to, float duration, float delay);

  float value() const override { return mVolume; }
  void SetValue(const float& value) override;

 private:
  const std::vector<engine::Ref<engine::AudioSource>>& Sources();

  float mVolume = 1;
  std::vector<engine::Ref<engine::AudioSource>> mSources;
  bool mSourcesTaken = false;
};

}  // namespace vh
