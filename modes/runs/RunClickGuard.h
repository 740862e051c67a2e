#pragma once
// The frequent-click guard of the runs: 16 clicks within 10 seconds open the frequent-click
// window for 5 seconds and start the count again.
#include <cstdint>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace vh {

class RunClickGuard {
 public:
  static constexpr int kGuardSeconds = 10;
  static constexpr std::size_t kGuardClicks = 16;
  static constexpr int kGuardWindowSeconds = 5;

  void Click();
  engine::GameObject* Window() const { return mWindow.get(); }
  std::size_t Count() const { return mClicks.size(); }

 private:
  std::vector<std::int64_t> mClicks;
  engine::Ref<engine::GameObject> mWindow;
};

}  // namespace vh
