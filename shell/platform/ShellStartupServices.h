#pragma once
// The shell's side of start-up: the SDK components and the platform utility.
#include "core/startup/IStartupServices.h"

namespace vh {

class ShellStartupServices final : public IStartupServices {
 public:
  void InitialComponent(engine::GameObject* globalObject) override;
  IPlatformUtil* AddPlatformUtil(engine::GameObject* globalObject) override;
};

}  // namespace vh
