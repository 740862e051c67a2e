/*
 * Connects the scene code to the core at start-up. It registers the components with the fields
 * that are bound by name, then installs the providers through which the core gets its target
 * factory and global scene, and last the download services.
 */
#include "scene/loading/SceneRegistration.h"

#include "core/switch/ISwitchTargetFactory.h"
#include "core/switch/ServiceProvider.h"
#include "platform/reflect/Registry.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/loading/MultiTarget.h"
#include "scene/loading/SceneDownloadServices.h"
#include "scene/loading/SceneFailedLoadWindow.h"
#include "scene/loading/SceneTarget.h"

namespace vh {
namespace {

class SceneTargets final : public ISceneTargetFactory {
 public:
  std::shared_ptr<ISwitchTarget> MakeSceneTarget(int targetSceneId) override {
    return std::make_shared<SceneTarget>(targetSceneId);
  }
  std::shared_ptr<ISwitchTarget> MakeMultiTarget(std::vector<std::shared_ptr<ISwitchTarget>> targets) override {
    return std::make_shared<MultiTarget>(std::move(targets));
  }
};

}  // namespace

void RegisterSceneComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<SceneManager>("SceneManager", {Field("SceneRoot", &SceneManager::SceneRoot)});
  registry.Register<SceneFailedLoadWindow>(
      SceneFailedLoadWindow::kWindowName,
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("IsHUD", &WindowBase::IsHUD),
       Field("Background", &SceneFailedLoadWindow::Background)});
  // Static because the provider hands out its address long after this function has returned.
  static SceneTargets targets;
  ServiceProvider<ISceneTargetFactory>::Install([] { return static_cast<ISceneTargetFactory*>(&targets); });
  // Looks the manager up at each request, so it need not exist yet at registration; until then the
  // answer is null.
  ServiceProvider<IGlobalScene>::Install([] { return static_cast<IGlobalScene*>(SceneManager::GetSingleton()); });
  SceneDownloadServices::Install();
}

}  // namespace vh
