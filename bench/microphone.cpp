// BM_GetMaxVolume: the microphone level of a looping 10 s recording at 44.1 kHz. Goal: <= 2 µs,
// no allocation (allocs/read).
// BM_RevealCheck200: one reveal check in a scene of 200 actors at level 0.5 (100 picked and
// shown in their visible pose). Goal: <= 20 µs.
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "modes/volume/VolumeManager.h"
#include "modes/volume/VolumeReveal.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/FakeMicrophoneSource.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/logic/SceneLogicBase.h"
#include "tests/support/TestGame.h"
#include "tests/support/modes/ModePlay.h"

namespace {

// Builds a tenth of a second of sound at 44.1 kHz: a sine that steps 0.05 rad per sample, so one
// period takes about 126 samples (roughly 351 Hz) and the peaks stay near 0.8.
std::vector<float> Voice() {
  std::vector<float> samples(4410);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.8f * std::sin(static_cast<float>(i) * 0.05f);
  return samples;
}

void BM_GetMaxVolume(benchmark::State& state) {
  vhtest::TestGame game;
  engine::AudioMixer::SetBackend(std::make_unique<engine::SilentAudioBackend>());
  // Clears the device list first, so "mic" is the only device registered for the recording.
  engine::Microphone::RemoveAllDevices();
  engine::Microphone::AddDevice("mic", std::make_unique<engine::FakeMicrophoneSource>(Voice(), true));
  auto* volume = engine::GameObject::Create("Volume")->AddComponent<vh::VolumeManager>();
  volume->RecordDuation = 10;
  volume->RecordDuationSample = 44100;
  volume->FlushSize = 1024;
  volume->VolumeInitial();
  engine::Microphone::Advance(12.0f);  // past the first wrap of the loop
  long reads = 0;
  long allocations = 0;
  float level = 0.0f;
  for (auto _ : state) {
    // The counter is read right around the call, so allocations made elsewhere in the loop stay
    // out of the figure.
    const long before = benchalloc::AllocationCount();
    level += volume->GetMaxVolume();
    allocations += benchalloc::AllocationCount() - before;
    ++reads;
  }
  // The summed level is handed over once, after the loop, so the compiler cannot drop the reads as
  // unused.
  benchmark::DoNotOptimize(level);
  // With no reads the divisor becomes 1, which gives 0 instead of a division by zero.
  state.counters["allocs/read"] = static_cast<double>(allocations) / static_cast<double>(reads ? reads : 1);
  volume->Release();
  engine::Microphone::RemoveAllDevices();
}
BENCHMARK(BM_GetMaxVolume)->Unit(benchmark::kMicrosecond);

void BM_RevealCheck200(benchmark::State& state) {
  vhtest::ModePlay f;
  std::vector<std::string> names;
  for (int i = 0; i < 200; ++i) names.push_back("a" + std::to_string(i));
  vh::Scene* scene = f.scene.Build<vh::SceneLogicBase>({.keyActors = {}, .otherActors = names});
  for (const engine::Ref<vh::Actor>& actor : scene->ActorList()) {
    // Each actor ends up with exactly two groups, Shown at index 0 and Hidden at index 1;
    // ShowIndex refers to this order.
    actor->BodyPartGroup.clear();
    for (const char* pose : {"Shown", "Hidden"})
      actor->BodyPartGroup.emplace_back(engine::GameObject::CreateUI(pose, actor->gameObject())->AddComponent<engine::CanvasGroup>());
  }
  const vh::VolumeRevealSettings settings;
  const int actors = static_cast<int>(scene->ActorList().size());
  for (auto _ : state) {
    // The pick is made anew in each iteration, so drawing it and building its vector are part of
    // the measured time.
    const std::vector<int> pick = vh::VolumeReveal::GetActiveRandArray(settings, 0.5f, actors);
    // Nothing resets the scene between iterations: from the second on, each check starts from the
    // poses the previous one left.
    vh::VolumeReveal::ShowPart(scene, pick, settings.ShowIndex);
    benchmark::DoNotOptimize(pick.data());
  }
}
BENCHMARK(BM_RevealCheck200)->Unit(benchmark::kMicrosecond);

}  // namespace
