/*
 * Stands in for a sound device by moving play positions with real time and logging what played. A
 * live voice sits in a map and its history in a separate list of records, joined by voice id.
 * StartVoice adds to both; a stop, a clip's end or StopAll goes through End, which removes the
 * voice and closes its record. Calls with an id that is no longer live change nothing.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/VoiceTime.h"
#include "platform/loop/Time.h"

namespace engine {

VoiceId SilentAudioBackend::StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                                       float startSeconds) {
  if (!clip) return 0;
  VoiceId id = mNextVoice++;  // never reused, so a stale id finds nothing
  // Built before the clip is moved into the voice below, since the name is read from it.
  PlayRecord record{id, clip->name(), settings.loop, Time::frameCount(), -1, false, {{Time::frameCount(), settings.volume}}};
  mRecords.push_back(std::move(record));
  mVoices[id] = Voice{std::move(clip), settings, std::max(0.0f, startSeconds), false};
  return id;
}

// Searches from the newest record. It finds nothing for a live voice whose record was dropped by
// ClearRecords, so callers check; the pointer lasts only until the record list changes.
SilentAudioBackend::PlayRecord* SilentAudioBackend::RecordOf(VoiceId voice) {
  for (auto it = mRecords.rbegin(); it != mRecords.rend(); ++it)
    if (it->voice == voice) return &*it;
  return nullptr;
}

void SilentAudioBackend::UpdateVoice(VoiceId voice, const VoiceSettings& settings) {
  auto it = mVoices.find(voice);
  if (it == mVoices.end()) return;
  if (settings.volume != it->second.settings.volume)
    if (PlayRecord* record = RecordOf(voice)) record->volumes.push_back({Time::frameCount(), settings.volume});
  it->second.settings = settings;
}

void SilentAudioBackend::PauseVoice(VoiceId voice, bool paused) {
  auto it = mVoices.find(voice);
  if (it != mVoices.end()) it->second.paused = paused;
}

void SilentAudioBackend::SeekVoice(VoiceId voice, float seconds) {
  auto it = mVoices.find(voice);
  // Seeking to the very end does not end the voice here; the next Advance does, or wraps it to 0
  // if it loops.
  if (it != mVoices.end()) it->second.time = std::clamp(seconds, 0.0f, it->second.clip->length());
}

void SilentAudioBackend::StopVoice(VoiceId voice) { End(voice, false); }

void SilentAudioBackend::End(VoiceId voice, bool byItself) {
  // A voice already gone leaves its record alone, so a second stop cannot overwrite the stop
  // frame.
  if (mVoices.erase(voice) == 0) return;
  if (PlayRecord* record = RecordOf(voice)) {
    record->stopFrame = Time::frameCount();
    record->endedByItself = byItself;
  }
}

bool SilentAudioBackend::IsVoiceAlive(VoiceId voice) const { return mVoices.count(voice) != 0; }

float SilentAudioBackend::VoiceTime(VoiceId voice) const {
  auto it = mVoices.find(voice);
  return it == mVoices.end() ? 0.0f : it->second.time;
}

void SilentAudioBackend::Advance(float realSeconds) {
  std::vector<VoiceId> ended;
  for (auto& [id, voice] : mVoices) {
    if (voice.paused) continue;
    // A looping 3 s clip at 2.5 s with pitch 2 and a 0.5 s frame reaches 3.5 and wraps to 0.5.
    VoiceStep step =
        AdvanceVoiceTime(voice.time, voice.clip->length(), voice.settings.pitch, voice.settings.loop, realSeconds);
    if (step == VoiceStep::Ended) ended.push_back(id);
  }
  // Ended after the loop, because erasing from the map inside it would invalidate its iterator.
  for (VoiceId id : ended) End(id, true);
}

void SilentAudioBackend::StopAll() {
  std::vector<VoiceId> all;
  for (const auto& entry : mVoices) all.push_back(entry.first);
  for (VoiceId id : all) End(id, false);
}

std::vector<SilentAudioBackend::PlayRecord> SilentAudioBackend::RecordsOf(const std::string& clipName) const {
  std::vector<PlayRecord> out;
  for (const auto& record : mRecords)
    if (record.clipName == clipName) out.push_back(record);
  return out;
}

}  // namespace engine
