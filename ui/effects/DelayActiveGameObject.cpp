/*
 * Sorts the targets by time and lets one coroutine walk through them, switching each group when
 * its moment comes.
 */
#include "ui/effects/DelayActiveGameObject.h"

#include <algorithm>

#include "platform/loop/TaskRunner.h"

namespace vh {

void DelayActiveGameObject::Start() {
  if (Targets.empty()) return;
  std::sort(Targets.begin(), Targets.end());
  engine::StartCoroutine(this, RunTimeLine());
}

engine::Task DelayActiveGameObject::RunTimeLine() {
  float previous = 0;
  for (size_t i = 0; i < Targets.size(); ++i) {
    // Times count from the start, so each wait is the gap to the previous entry: 1, 3 and 3 wait
    // 1, 2 and 0. Without the sort a gap could be negative.
    float wait = Targets[i].Time - previous;
    previous = Targets[i].Time;
    if (RealTime) co_await engine::WaitForSecondsRealtime(wait);
    else co_await engine::WaitForSeconds{wait};
    for (const auto& ref : Targets[i].GameObjects)
      if (engine::GameObject* object = ref.get()) object->SetActive(Targets[i].Active);
  }
}

}  // namespace vh
