/*
 * Installs a factory that makes a new HomeSceneTarget for each requested scene id.
 */
#include "home/scene/HomeRegistration.h"

#include "core/switch/ISwitchTargetFactory.h"
#include "core/switch/ServiceProvider.h"
#include "home/scene/HomeSceneTarget.h"

namespace vh {
namespace {

class HomeTargets final : public IHomeTargetFactory {
 public:
  std::shared_ptr<ISwitchTarget> MakeHomeSceneTarget(int targetSceneId) override {
    return std::make_shared<HomeSceneTarget>(targetSceneId);
  }
};

}  // namespace

void RegisterHomeComponents(engine::Registry&) {
  // Static, because the installed function hands out its address long after this call has
  // returned.
  static HomeTargets targets;
  ServiceProvider<IHomeTargetFactory>::Install([] { return static_cast<IHomeTargetFactory*>(&targets); });
}

}  // namespace vh
