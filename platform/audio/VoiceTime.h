#pragma once
// How a voice's play position moves with real time: every back-end keeps clip time the same way.
#include <cmath>

namespace engine {

enum class VoiceStep { Playing, Wrapped, Ended };

inline VoiceStep AdvanceVoiceTime(float& time, float length, float pitch, bool loop, float realSeconds) {
  time += realSeconds * std::fabs(pitch);
  if (time < length) return VoiceStep::Playing;
  if (!loop || length <= 0.0f) return VoiceStep::Ended;
  time = std::fmod(time, length);
  return VoiceStep::Wrapped;
}

}  // namespace engine
