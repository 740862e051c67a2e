#pragma once
// Plays nothing aloud: keeps each voice's place in real time, ends voices at their clip's end,
// and records what played for tests.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/IAudioBackend.h"

namespace engine {

class SilentAudioBackend final : public IAudioBackend {
 public:
  struct VolumeChange {
    int frame;
    float volume;
  };
  struct PlayRecord {
    VoiceId voice = 0;
    std::string clipName;
    bool loop = false;
    int startFrame = 0;
    int stopFrame = -1;       // -1 while it plays
    bool endedByItself = false;
    std::vector<VolumeChange> volumes;  // the start volume first
  };

  VoiceId StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, float startSeconds) override;
  void UpdateVoice(VoiceId voice, const VoiceSettings& settings) override;
  void PauseVoice(VoiceId voice, bool paused) override;
  void SeekVoice(VoiceId voice, float seconds) override;
  void StopVoice(VoiceId voice) override;
  bool IsVoiceAlive(VoiceId voice) const override;
  float VoiceTime(VoiceId voice) const override;
  void Advance(float realSeconds) override;
  void StopAll() override;

  const std::vector<PlayRecord>& records() const { return mRecords; }
  // Records of voices started from clips of that name, oldest first.
  std::vector<PlayRecord> RecordsOf(const std::string& clipName) const;
  void ClearRecords() { mRecords.clear(); }
  int liveVoiceCount() const { return static_cast<int>(mVoices.size()); }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    float time = 0.0f;
    bool paused = false;
  };
  PlayRecord* RecordOf(VoiceId voice);
  void End(VoiceId voice, bool byItself);

  std::map<VoiceId, Voice> mVoices;
  std::vector<PlayRecord> mRecords;
  VoiceId mNextVoice = 1;
};

}  // namespace engine
