/*
 * Registers a microphone for the run, trying the sources in turn: the WAV file, then a real
 * capture device, then silence. A choice that fails falls through to the next, so an unreadable
 * file does not stop the run. RunGame calls this before the frame loop and removes the devices
 * when the run ends.
 */
#include "app/MicrophoneSetup.h"

#include <memory>
#include <vector>

#include "platform/audio/FakeMicrophoneSource.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/WavDecoder.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"

#ifdef VH_WITH_RENDER
#include "platform/render/SdlMicrophoneSource.h"
#endif

namespace vh::app {

namespace {

constexpr int kCaptureFrequency = 44100;

// The file's samples mixed down to one channel; nothing (logged) when it cannot be read.
std::optional<std::vector<float>> MonoSamples(const std::string& path) {
  const engine::files::ReadResult file = engine::files::ReadFile(path);
  if (!file.bytes) {
    engine::Debug::LogError("--microphone: " + file.error);
    return std::nullopt;
  }
  std::string error;
  const std::optional<engine::PcmAudio> pcm = engine::DecodeWav(*file.bytes, error);
  if (!pcm || pcm->channels <= 0) {
    engine::Debug::LogError("--microphone: " + path + ": " + error);
    return std::nullopt;
  }
  // The samples are interleaved, one for each channel in turn. The whole-number division drops an
  // incomplete last group: 7 stereo samples give 3 mono ones.
  std::vector<float> mono(pcm->samples.size() / static_cast<std::size_t>(pcm->channels), 0.0f);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    float sum = 0.0f;
    for (int c = 0; c < pcm->channels; ++c) sum += pcm->samples[i * static_cast<std::size_t>(pcm->channels) + static_cast<std::size_t>(c)];
    // Averaging instead of summing keeps the mix within the range of the input: 0.8 and 0.6 give
    // 0.7, not 1.4.
    mono[i] = sum / static_cast<float>(pcm->channels);
  }
  return mono;
}

}  // namespace

void SetUpMicrophone(const std::optional<std::string>& wavFile, bool windowed) {
  if (wavFile) {
    if (std::optional<std::vector<float>> samples = MonoSamples(*wavFile)) {
      engine::Microphone::AddDevice(kFileMicrophoneName, std::make_unique<engine::FakeMicrophoneSource>(std::move(*samples), true));
      return;
    }
  }
#ifdef VH_WITH_RENDER
  if (windowed && engine::SdlMicrophoneSource::RegisterFirstDevice(kCaptureFrequency)) return;
#else
  (void)windowed;
#endif
  engine::Microphone::AddDevice(kSilentMicrophoneName, std::make_unique<engine::FakeMicrophoneSource>(std::vector<float>{}));
}

}  // namespace vh::app
