/*
 * Plays voices through SDL_mixer while keeping a clock of its own for each, so a voice lives by
 * its time and not by whether a channel sounds. StartVoice gets the clip's samples in the device's
 * format, and Play wraps the part from the voice's time to the end in a chunk and puts it on a
 * free channel. Advance moves the clocks, plays looping voices again when they wrap and removes
 * ended ones. Voices of one clip share the converted bytes, which their chunks only point into.
 */
#include "platform/render/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/VoiceTime.h"
#include "platform/log/Debug.h"
#include "platform/render/SdlSubsystems.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kStartMixChannels = 32;

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("No sound device, playing silently: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
    Debug::LogWarning(std::string("No sound device, playing silently: ") + Mix_GetError());
    // The subsystem had already started, so it is given back before reporting failure.
    ReleaseSdlSubsystems(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may have opened with another rate or channel count than asked for; clips are
  // converted to what it really uses.
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kStartMixChannels);
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(frequency, format, channels));
}

// A frame is one sample for each channel: 16 bits in stereo make 4 bytes.
MixerAudioBackend::MixerAudioBackend(int frequency, unsigned short format, int channels)
    : mFrequency(frequency), mFormat(format), mChannels(channels),
      mFrameBytes(static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels) {}

MixerAudioBackend::~MixerAudioBackend() {
  // Voices are silenced while the mixer is still open, since halting channels and freeing chunks
  // needs it.
  StopAll();
  Mix_CloseAudio();
  ReleaseSdlSubsystems(SDL_INIT_AUDIO);
}

std::shared_ptr<MixerAudioBackend::DeviceSamples> MixerAudioBackend::SamplesOf(
    const std::shared_ptr<const AudioClip>& clip) {
  // Entries are keyed by the clip's address, which a new clip may reuse once the old one is gone.
  // Dropping expired entries before the lookup keeps it from getting the old clip's sound. Voices
  // that still hold such samples keep them alive.
  std::erase_if(mSamples, [](const auto& entry) { return entry.second->clip.expired(); });
  if (auto it = mSamples.find(clip.get()); it != mSamples.end()) return it->second;
  auto samples = std::make_shared<DeviceSamples>();
  samples->clip = clip;
  SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->frequency(),
                                               mFormat, static_cast<Uint8>(mChannels), mFrequency);
  if (!stream) {
    // The voice still keeps its time; only the sound is missing.
    Debug::LogWarning("Clip " + clip->name() + " cannot be played on this device: " + SDL_GetError());
  } else {
    const auto& data = clip->data();
    SDL_AudioStreamPut(stream, data.data(), static_cast<int>(data.size() * sizeof(float)));
    // The converter can hold back a tail until flushed, so this comes before asking how much is
    // available.
    SDL_AudioStreamFlush(stream);
    samples->bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    int got = SDL_AudioStreamGet(stream, samples->bytes.data(), static_cast<int>(samples->bytes.size()));
    // A failed read returns a negative count and leaves no bytes, which Play treats as nothing to
    // sound.
    samples->bytes.resize(static_cast<size_t>(std::max(0, got)));
    SDL_FreeAudioStream(stream);
  }
  // Kept even when conversion failed, so further voices of a living clip do not try again.
  mSamples[clip.get()] = samples;
  return samples;
}

bool MixerAudioBackend::OwnsChannel(const Voice& voice) const {
  // A channel whose sound ended may already play another voice's chunk.
  return voice.channel >= 0 && voice.chunk && Mix_GetChunk(voice.channel) == voice.chunk;
}

void MixerAudioBackend::Silence(Voice& voice) {
  // Halting without the ownership check could cut off another voice that has since taken the
  // channel.
  if (OwnsChannel(voice)) Mix_HaltChannel(voice.channel);
  if (voice.chunk) Mix_FreeChunk(voice.chunk);  // the bytes stay with the samples
  voice.chunk = nullptr;
  voice.channel = -1;
}

void MixerAudioBackend::ApplyVolume(const Voice& voice) const {
  if (!OwnsChannel(voice)) return;
  // Volume 0.5 becomes 64 of the mixer's 128; values outside 0 to 1 are clamped.
  float volume = voice.settings.mute ? 0.0f : std::clamp(voice.settings.volume, 0.0f, 1.0f);
  Mix_Volume(voice.channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void MixerAudioBackend::Play(Voice& voice) {
  // Seeks and loops come through here too, so the previous chunk is released before a new one is
  // made.
  Silence(voice);
  auto& bytes = voice.samples->bytes;
  // Rounds down to whole frames before turning to bytes, so the sound never starts between two
  // channels' samples. At 44100 Hz and 4 bytes a frame, 0.5 seconds is frame 22050, byte 88200.
  size_t offset = static_cast<size_t>(std::max(0.0, std::floor(static_cast<double>(voice.time) * mFrequency))) *
                  static_cast<size_t>(mFrameBytes);
  // With nothing left to sound, the voice stays silent while its clock runs on.
  if (mFrameBytes <= 0 || offset >= bytes.size()) return;
  voice.chunk = Mix_QuickLoad_RAW(bytes.data() + offset, static_cast<Uint32>(bytes.size() - offset));
  if (!voice.chunk) return;
  // The chunk plays once on any free channel; repeating is left to Advance.
  int channel = Mix_PlayChannel(-1, voice.chunk, 0);
  if (channel < 0) {
    // Every mixing channel is busy: make room for more voices.
    Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
    channel = Mix_PlayChannel(-1, voice.chunk, 0);
  }
  voice.channel = channel;
  // Volume belongs to the mixer channel, which may still carry an earlier voice's setting.
  ApplyVolume(voice);
  // A paused voice that is sought gets a freshly playing channel, so the pause is applied again.
  if (voice.paused && OwnsChannel(voice)) Mix_Pause(voice.channel);
}

VoiceId MixerAudioBackend::StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                                      float startSeconds) {
  if (!clip) return 0;
  VoiceId id = mNextVoice++;  // never reused, so a stale id finds nothing
  Voice& voice = mVoices[id];
  // Must come before the move below, which empties the parameter.
  voice.samples = SamplesOf(clip);
  voice.clip = std::move(clip);
  voice.settings = settings;
  voice.time = std::clamp(startSeconds, 0.0f, voice.clip->length());
  Play(voice);
  return id;
}

void MixerAudioBackend::UpdateVoice(VoiceId id, const VoiceSettings& settings) {
  auto it = mVoices.find(id);
  if (it == mVoices.end()) return;
  // Loop and pitch are only stored here; the next Advance reads them.
  it->second.settings = settings;
  ApplyVolume(it->second);
}

void MixerAudioBackend::PauseVoice(VoiceId id, bool paused) {
  auto it = mVoices.find(id);
  if (it == mVoices.end()) return;
  // Remembered even without a channel, since Play and Advance both look at it.
  it->second.paused = paused;
  if (!OwnsChannel(it->second)) return;
  if (paused) Mix_Pause(it->second.channel);
  else Mix_Resume(it->second.channel);
}

void MixerAudioBackend::SeekVoice(VoiceId id, float seconds) {
  auto it = mVoices.find(id);
  if (it == mVoices.end()) return;
  it->second.time = std::clamp(seconds, 0.0f, it->second.clip->length());
  Play(it->second);
}

void MixerAudioBackend::StopVoice(VoiceId id) {
  auto it = mVoices.find(id);
  if (it == mVoices.end()) return;
  Silence(it->second);
  mVoices.erase(it);
}

// Being in the map is what counts, so a voice without sound is alive until its clock ends or it is
// stopped.
bool MixerAudioBackend::IsVoiceAlive(VoiceId id) const { return mVoices.count(id) != 0; }

float MixerAudioBackend::VoiceTime(VoiceId id) const {
  auto it = mVoices.find(id);
  return it == mVoices.end() ? 0.0f : it->second.time;
}

void MixerAudioBackend::Advance(float realSeconds) {
  // StopVoice erases from the map being walked, so ended voices are gathered first and removed
  // after the loop.
  std::vector<VoiceId> ended;
  for (auto& [id, voice] : mVoices) {
    if (voice.paused) continue;
    VoiceStep step =
        AdvanceVoiceTime(voice.time, voice.clip->length(), voice.settings.pitch, voice.settings.loop, realSeconds);
    // The old chunk ran only to the clip's end, so a wrapped voice needs a new one from its new
    // time.
    if (step == VoiceStep::Wrapped) Play(voice);
    else if (step == VoiceStep::Ended) ended.push_back(id);
  }
  for (VoiceId id : ended) StopVoice(id);
}

void MixerAudioBackend::StopAll() {
  // Each chunk is freed here, before clear drops the voices that point to them.
  for (auto& [id, voice] : mVoices) Silence(voice);
  mVoices.clear();
}

}  // namespace engine
