/*
 * Show only counts itself and stores the two callbacks; the scene hears nothing until the test
 * calls FadeOut or Finish.
 */
#include "tests/support/scene/ScriptedInterlude.h"

namespace vhtest {

void ScriptedInterlude::Show(std::function<void()> willFadeOut, std::function<void()> finished,
                             std::shared_ptr<vh::SoundHelper>) {
  ++shows;
  mWillFadeOut = std::move(willFadeOut);
  mFinished = std::move(finished);
}

void ScriptedInterlude::FadeOut() {
  // The callback is moved to a local before it runs, so it can call Show again without replacing
  // the function being executed.
  if (auto call = std::move(mWillFadeOut)) call();
}

void ScriptedInterlude::Finish() {
  if (auto call = std::move(mFinished)) call();
}

}  // namespace vhtest
