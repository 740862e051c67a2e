/*
 * Turns the microphone level into actors shown for a while. CheckLoop waits, reads the level and
 * lets GetActiveRandArray draw positions, using PickCount for their number; ShowPart applies the
 * visible pose, and a separate HideLater task sets the hidden one. The caller owns the settings,
 * count and list behind the pointers, which must stay valid while the loop runs.
 */
#include "modes/volume/VolumeReveal.h"

#include <cmath>
#include <string>

#include "core/util/MathUtility.h"
#include "modes/volume/VolumeManager.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "scene/actor/Actor.h"
#include "scene/root/Scene.h"

namespace vh {

namespace {

// Takes the positions by value, because the loop overwrites its list at the next check, by default
// long before this wait is over.
engine::Task HideLater(engine::Ref<Scene> scene, std::vector<int> pick, float seconds, int part) {
  co_await engine::WaitForSeconds{seconds};
  VolumeReveal::ShowPart(scene.get(), pick, part);
}

}  // namespace

int VolumeReveal::PickCount(const VolumeRevealSettings& settings, float volume, int actorNum) {
  int factor = settings.SenseFactor;
  if (factor <= 0) {
    engine::Debug::LogWarning(kSenseFactorLog + std::to_string(factor));
    factor = 1;
  }
  // Rounded down: level 0.5 with 9 actors and factor 2 gives 2.25, so 2 actors.
  return static_cast<int>(std::floor(volume * static_cast<float>(actorNum) / static_cast<float>(factor)));
}

std::vector<int> VolumeReveal::GetActiveRandArray(const VolumeRevealSettings& settings, float volume, int actorNum,
                                                  const std::function<void()>& loud) {
  // A level equal to the low limit shows nothing, and one equal to the upper limit is not yet
  // loud.
  if (volume <= settings.VolumeLowLimit) return {};
  if (volume > settings.VolumeUpLimit) {
    if (loud) loud();
    // Capped after the report, so a loud level with factor 1 asks for exactly all actors.
    volume = 1.0f;
  }
  const int count = PickCount(settings, volume, actorNum);
  if (count <= 0) return {};
  // A level above 1 but within a raised upper limit can ask for too many: 1.5 with 10 actors asks
  // for 15, and nothing is shown.
  std::optional<std::vector<int>> pick = MathUtility::GetPartRandNum(actorNum, count);
  return pick ? std::move(*pick) : std::vector<int>{};
}

void VolumeReveal::ShowPart(Scene* scene, const std::vector<int>& positions, int part) {
  if (!scene) return;
  const auto& actors = scene->ActorList();
  // Positions may come from an earlier moment, so each is checked against the list as it is now.
  for (int position : positions)
    if (position >= 0 && static_cast<std::size_t>(position) < actors.size())
      if (Actor* actor = actors[static_cast<std::size_t>(position)].get()) actor->ShowAssignPart(part);
}

engine::Task VolumeReveal::CheckLoop(engine::Component* host, const VolumeRevealSettings* settings, engine::Ref<Scene> scene,
                                     const int* actorNum, std::function<void()> loud, std::vector<int>* activeList) {
  while (true) {
    // The wait comes first, so no check runs at the very start; the interval is read anew each
    // round.
    co_await engine::WaitForSeconds{settings->CheckDuation};
    VolumeManager* volume = VolumeManager::GetSingleton();
    *activeList = GetActiveRandArray(*settings, volume ? volume->GetMaxVolume() : 0.0f, *actorNum, loud);
    if (activeList->empty()) continue;
    ShowPart(scene.get(), *activeList, settings->ShowIndex);
    // Started as its own task, so checks go on while the pick is visible.
    engine::StartCoroutine(host, HideLater(scene, *activeList, settings->CloseDuation, settings->HideIndex));
  }
}

}  // namespace vh
