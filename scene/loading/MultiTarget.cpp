/*
 * Drives several switch targets as one by moving them between two lists. Preload shifts a part
 * from mPending to mLoaded once it answers Continue, and Postload shifts it back, so a repeated
 * call asks only the parts that still wait.
 */
#include "scene/loading/MultiTarget.h"

#include <algorithm>

namespace vh {

MultiTarget::MultiTarget(std::vector<std::shared_ptr<ISwitchTarget>> targets)
    : mTargets(std::move(targets)), mPending(mTargets) {}

WaitReturn MultiTarget::Preload() {
  for (auto it = mPending.rbegin(); it != mPending.rend();) {
    if ((*it)->Preload() == WaitReturn::Continue) {
      mLoaded.push_back(*it);
      // Erasing through a reverse iterator needs the forward one of the same element. With A, B,
      // C, erasing C yields the end, whose reverse is B, the next part to ask.
      it = std::make_reverse_iterator(mPending.erase(std::next(it).base()));
    } else {
      ++it;
    }
  }
  return mPending.empty() ? WaitReturn::Continue : WaitReturn::Wait;
}

WaitReturn MultiTarget::Postload() {
  for (auto it = mLoaded.begin(); it != mLoaded.end();) {
    if ((*it)->Postload() == WaitReturn::Continue) {
      mPending.push_back(*it);
      it = mLoaded.erase(it);
    } else {
      ++it;
    }
  }
  return mLoaded.empty() ? WaitReturn::Continue : WaitReturn::Wait;
}

void MultiTarget::Release() {
  for (auto it = mTargets.rbegin(); it != mTargets.rend(); ++it) (*it)->Release();
  mPending = mTargets;
  mLoaded.clear();
}

TargetType MultiTarget::Type() const {
  bool mainUI = std::any_of(mTargets.begin(), mTargets.end(),
                            [](const auto& target) { return target->Type() == TargetType::MainUI; });
  return mainUI ? TargetType::MainUI : TargetType::None;
}

void MultiTarget::SetParam(const SwitchParams& param) {
  for (auto& target : mTargets) target->SetParam(param);
}

}  // namespace vh
