/*
 * Keeps the registered devices and the running recordings in one static state, with recordings
 * keyed by device name. Start checks the request, makes a clip and stores it with its counters;
 * Advance then works out how many samples the elapsed time is worth, reads them from the device's
 * source and writes them into the clip. The clip is shared with the caller, so it outlives the
 * recording when End, EndAll or a full clip drops the entry. Nothing here locks the state, so
 * calls belong on one thread.
 */
#include "platform/audio/Microphone.h"

#include <cmath>
#include <map>

#include "platform/audio/AudioMixer.h"
#include "platform/log/Debug.h"

namespace engine {
namespace {

constexpr std::string_view kMicrophoneErrorPrefix = "Microphone: ";
// With the rate limit below, the largest clip is 3600 × 192000 = 691,200,000 samples, which still
// fits the int product in Start.
constexpr int kLongestRecordingSec = 3600;
constexpr int kHighestFrequency = 192000;

struct Device {
  std::string name;
  std::unique_ptr<IMicrophoneSource> source;
};

struct Recording {
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  int position = 0;
  double elapsed = 0.0;      // real seconds since the start
  long long written = 0;     // samples taken from the source
};

struct State {
  std::vector<Device> devices;
  std::map<std::string, Recording, std::less<>> recordings;
  std::vector<float> scratch;
};

State& S() {
  static State state;
  return state;
}

// If two devices share a name, the one added first is found. The pointer goes into the device
// vector, so it holds only until a device is added or removed.
const Device* FindDevice(std::string_view name) {
  auto& devices = S().devices;
  if (devices.empty()) return nullptr;
  if (name.empty()) return &devices.front();
  for (const auto& device : devices)
    if (device.name == name) return &device;
  return nullptr;
}

Recording* FindRecording(std::string_view name) {
  const Device* device = FindDevice(name);
  if (!device) return nullptr;
  auto it = S().recordings.find(device->name);
  return it == S().recordings.end() ? nullptr : &it->second;
}

void LogMicrophoneError(const std::string& reason) { Debug::LogError(std::string(kMicrophoneErrorPrefix) + reason); }

}  // namespace

std::vector<std::string> Microphone::devices() {
  std::vector<std::string> names;
  for (const auto& device : S().devices) names.push_back(device.name);
  return names;
}

void Microphone::AddDevice(std::string name, std::unique_ptr<IMicrophoneSource> source) {
  if (!source) return;
  S().devices.push_back({std::move(name), std::move(source)});
}

void Microphone::RemoveAllDevices() {
  S().recordings.clear();
  S().devices.clear();
}

std::shared_ptr<AudioClip> Microphone::Start(std::string_view deviceName, bool loop, int lengthSec, int frequency) {
  const Device* device = FindDevice(deviceName);
  if (!device) {
    LogMicrophoneError("no device named \"" + std::string(deviceName) + "\"");
    return nullptr;
  }
  if (lengthSec <= 0 || lengthSec > kLongestRecordingSec || frequency <= 0 || frequency > kHighestFrequency) {
    LogMicrophoneError("recording of " + std::to_string(lengthSec) + " s at " + std::to_string(frequency) +
                       " Hz is out of range");
    return nullptr;
  }
  // Named and keyed by the device's own name rather than the argument, so an empty name and the
  // first device's real name reach the same recording.
  auto clip = AudioClip::Create(device->name, lengthSec * frequency, 1, frequency);
  if (!clip) return nullptr;
  AudioMixer::backend();  // recordings move with the frame loop
  S().recordings[device->name] = Recording{clip, loop, 0, 0.0, 0};
  return clip;
}

void Microphone::End(std::string_view deviceName) {
  const Device* device = FindDevice(deviceName);
  if (!device) return;
  auto it = S().recordings.find(device->name);
  if (it != S().recordings.end()) S().recordings.erase(it);
}

bool Microphone::IsRecording(std::string_view deviceName) { return FindRecording(deviceName) != nullptr; }

int Microphone::GetPosition(std::string_view deviceName) {
  const Recording* recording = FindRecording(deviceName);
  return recording ? recording->position : 0;
}

void Microphone::Advance(float realSeconds) {
  State& state = S();
  for (auto it = state.recordings.begin(); it != state.recordings.end();) {
    Recording& rec = it->second;
    const Device* device = FindDevice(it->first);
    rec.elapsed += realSeconds;
    // From the total time, so frame lengths that do not divide the rate do not drift.
    long long due = static_cast<long long>(std::floor(rec.elapsed * rec.clip->frequency()));
    // At 44100 Hz, frames of 0.016 s give totals of 705, 1411 and 2116 samples, so the counts are
    // 705, 706 and 705.
    long long count = due - rec.written;
    rec.written = due;
    int clipSamples = rec.clip->samples();
    if (!rec.loop) count = std::min<long long>(count, clipSamples - rec.position);
    if (count > 0 && device) {
      state.scratch.resize(static_cast<std::size_t>(count));
      device->source->Read(state.scratch);
      // A frame longer than the clip keeps only its newest samples.
      long long skip = count > clipSamples ? count - clipSamples : 0;
      // For a looping clip of 100 samples at position 30 and a count of 250, skip is 150 and
      // writing starts at 80, where the new position also lands. The span may run past the clip's
      // end, so the wrap is left to SetData.
      long long start = (rec.position + skip) % clipSamples;
      rec.clip->SetData(std::span<const float>(state.scratch).subspan(static_cast<std::size_t>(skip)),
                        static_cast<int>(start));
      rec.position = static_cast<int>((rec.position + count) % clipSamples);
      if (!rec.loop && rec.position == 0) {
        it = state.recordings.erase(it);  // a recording that does not loop ends when its clip is full
        continue;
      }
    }
    ++it;
  }
}

void Microphone::EndAll() { S().recordings.clear(); }

}  // namespace engine
