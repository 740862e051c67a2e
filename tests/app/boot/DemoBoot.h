#pragma once
// The shipped start scene on the test clock, with the shell's start-up services registered for
// as long as this lives.
#include "app/StartScene.h"
#include "shell/platform/ShellStartupServices.h"
#include "tests/support/TestGame.h"

namespace vhtest {

class DemoBoot {
 public:
  DemoBoot() { vh::IStartupServices::Register(&mServices); }
  ~DemoBoot() { vh::IStartupServices::Register(nullptr); }
  DemoBoot(const DemoBoot&) = delete;
  DemoBoot& operator=(const DemoBoot&) = delete;

  // Builds the start scene and steps the frames a boot takes; false when the scene did not build.
  bool Boot(int frames = 1200) {
    if (!vh::app::LoadStartScene(VH_START_SCENE)) return false;
    game.StepFrames(frames);
    return true;
  }

  TestGame game;

 private:
  vh::ShellStartupServices mServices;
};

}  // namespace vhtest
