/*
 * The probe installs itself as the scene and home target factory, so code that switches scenes
 * asks it for targets. It writes down scene and window requests in `switches` and hands back an
 * idle target in each case. The loading manager is created after both factories are in place.
 */
#include "tests/support/scene/SelectorSwitchProbe.h"

#include <any>

#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "core/switch/WindowTarget.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace vhtest {
namespace {

// A target that does nothing: the probe only looks at what was asked for.
class IdleTarget final : public vh::ISwitchTarget {
 public:
  vh::WaitReturn Preload() override { return vh::WaitReturn::Continue; }
  vh::WaitReturn Postload() override { return vh::WaitReturn::Continue; }
  void Release() override {}
  vh::TargetType Type() const override { return vh::TargetType::None; }
  void SetParam(const vh::SwitchParams&) override {}
};

template <class T>
std::string Element(const vh::SwitchParams& params, std::size_t index) {
  // any_cast needs the exact type, so a missing index, or an int where a bool is expected, gives
  // "?". A bool prints as 1 or 0.
  const T* value = index < params.size() ? std::any_cast<T>(&params[index]) : nullptr;
  return value ? std::to_string(*value) : "?";
}

}  // namespace

SelectorSwitchProbe::SelectorSwitchProbe() {
  // Both providers return this one object, each through its own base class. They keep `this`, so
  // the destructor must uninstall them.
  vh::ServiceProvider<vh::ISceneTargetFactory>::Install([this] { return static_cast<vh::ISceneTargetFactory*>(this); });
  vh::ServiceProvider<vh::IHomeTargetFactory>::Install([this] { return static_cast<vh::IHomeTargetFactory*>(this); });
  mLoading = engine::GameObject::Create("LoadingManager")->AddComponent<vh::LoadingManager>();
}

SelectorSwitchProbe::~SelectorSwitchProbe() {
  vh::ServiceProvider<vh::ISceneTargetFactory>::Uninstall();
  vh::ServiceProvider<vh::IHomeTargetFactory>::Uninstall();
}

std::shared_ptr<vh::ISwitchTarget> SelectorSwitchProbe::MakeSceneTarget(int targetSceneId) {
  switches.push_back("Scene:" + std::to_string(targetSceneId));
  return std::make_shared<IdleTarget>();
}

std::shared_ptr<vh::ISwitchTarget> SelectorSwitchProbe::MakeMultiTarget(std::vector<std::shared_ptr<vh::ISwitchTarget>> targets) {
  // Only window targets leave a line; null and other targets are skipped. A "MainWindow" target
  // with parameters 3 and true gives "MainWindow:3:1".
  for (const auto& target : targets)
    if (auto* window = dynamic_cast<vh::WindowTarget*>(target.get()))
      switches.push_back(window->WindowName() + ":" + Element<int>(window->Param(), 0) + ":" + Element<bool>(window->Param(), 1));
  return std::make_shared<IdleTarget>();
}

// Leaves no line in `switches`, unlike the two methods above.
std::shared_ptr<vh::ISwitchTarget> SelectorSwitchProbe::MakeHomeSceneTarget(int) { return std::make_shared<IdleTarget>(); }

}  // namespace vhtest
