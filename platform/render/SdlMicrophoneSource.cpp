/*
 * Opens a capture device, hands it to Microphone as a source and then drains SDL's queue on
 * request. The source owns the device and one count on the audio subsystem, taken before it is
 * built and given back in its destructor.
 */
#include "platform/render/SdlMicrophoneSource.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/Microphone.h"
#include "platform/log/Debug.h"
#include "platform/render/SdlSubsystems.h"

namespace engine {

bool SdlMicrophoneSource::RegisterFirstDevice(int frequency) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  const char* name = SDL_GetNumAudioDevices(1) > 0 ? SDL_GetAudioDeviceName(0, 1) : nullptr;
  if (!name) {
    ReleaseSdlSubsystems(SDL_INIT_AUDIO);
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = frequency;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  // The final 0 allows no changes to the format, so SDL converts to mono floats itself and the
  // obtained spec needs no check.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(name, 1, &want, &have, 0);
  if (device == 0) {
    Debug::LogWarning(std::string("No microphone: ") + SDL_GetError());
    ReleaseSdlSubsystems(SDL_INIT_AUDIO);
    return false;
  }
  // SDL opens devices paused; without this nothing would be recorded.
  SDL_PauseAudioDevice(device, 0);
  Microphone::AddDevice(name, std::unique_ptr<IMicrophoneSource>(new SdlMicrophoneSource(device)));
  return true;
}

SdlMicrophoneSource::~SdlMicrophoneSource() {
  SDL_CloseAudioDevice(mDevice);
  ReleaseSdlSubsystems(SDL_INIT_AUDIO);
}

void SdlMicrophoneSource::Read(std::span<float> out) {
  const Uint32 bytes = SDL_DequeueAudio(mDevice, out.data(), static_cast<Uint32>(out.size_bytes()));
  const std::size_t got = bytes / sizeof(float);
  // If 200 of 512 samples were waiting, the last 312 become zero.
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(std::min(got, out.size())), out.end(), 0.0f);
}

}  // namespace engine
