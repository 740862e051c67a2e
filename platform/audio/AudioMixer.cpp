/*
 * Owns the one audio back-end of the process and drives it from the frame loop. Asking for the
 * back-end or replacing it also hooks into the current loop, if there is one. The hook advances
 * playback and microphone recordings by the same unscaled time, and its destruction stops both.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/Microphone.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/loop/Runtime.h"
#include "platform/loop/Time.h"

namespace engine {
namespace {

struct MixerState {
  std::unique_ptr<IAudioBackend> backend = std::make_unique<SilentAudioBackend>();
  unsigned generation = 1;
  bool joined = false;
};

MixerState& M() {
  static MixerState state;
  return state;
}

// Held by the frame hook: when the frame loop goes, its hooks go, and this ends the sounds.
struct LoopMembership {
  LoopMembership() = default;
  LoopMembership(const LoopMembership&) = delete;
  LoopMembership& operator=(const LoopMembership&) = delete;
  ~LoopMembership() {
    MixerState& state = M();
    // Cleared so that a later frame loop can be joined afresh.
    state.joined = false;
    state.backend->StopAll();
    Microphone::EndAll();
  }
};

void JoinFrameLoop() {
  MixerState& state = M();
  Runtime* runtime = Runtime::Current();
  if (state.joined || !runtime) return;
  state.joined = true;
  auto membership = std::make_shared<LoopMembership>();
  // The hook looks the back-end up on every call, so a replacement is advanced without a new hook.
  runtime->AddFrameHook(FramePhase::Input, [membership] {
    float seconds = Time::unscaledDeltaTime();
    M().backend->Advance(seconds);
    Microphone::Advance(seconds);
  });
}

}  // namespace

IAudioBackend& AudioMixer::backend() {
  JoinFrameLoop();
  return *M().backend;
}

IAudioBackend* AudioMixer::SetBackend(std::unique_ptr<IAudioBackend> backend) {
  MixerState& state = M();
  if (!backend) backend = std::make_unique<SilentAudioBackend>();
  state.backend->StopAll();
  state.backend = std::move(backend);
  // Voice ids handed out earlier now belong to a past generation, which is how holders know to
  // drop them.
  ++state.generation;
  JoinFrameLoop();
  return state.backend.get();
}

unsigned AudioMixer::generation() { return M().generation; }

}  // namespace engine
