#pragma once
// A loading switch whose switches to the scene selector are written as lines
// ("MainWindow:<scene id>:<unlock 0/1>"): the main window's composite is made by this probe.
// Without a loading window the switch never ends, so only the first switch of a test counts.
#include <memory>
#include <string>
#include <vector>

#include "core/switch/ISwitchTargetFactory.h"

namespace vh {
class LoadingManager;
}

namespace vhtest {

class SelectorSwitchProbe : public vh::ISceneTargetFactory, public vh::IHomeTargetFactory {
 public:
  SelectorSwitchProbe();
  ~SelectorSwitchProbe() override;
  SelectorSwitchProbe(const SelectorSwitchProbe&) = delete;
  SelectorSwitchProbe& operator=(const SelectorSwitchProbe&) = delete;

  std::vector<std::string> switches;

  std::shared_ptr<vh::ISwitchTarget> MakeSceneTarget(int targetSceneId) override;
  std::shared_ptr<vh::ISwitchTarget> MakeMultiTarget(std::vector<std::shared_ptr<vh::ISwitchTarget>> targets) override;
  std::shared_ptr<vh::ISwitchTarget> MakeHomeSceneTarget(int targetSceneId) override;

 private:
  vh::LoadingManager* mLoading = nullptr;
};

}  // namespace vhtest
