#include "app/StartScene.h"

#include "core/startup/StartupRegistration.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"
#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Template.h"

namespace vh::app {

bool LoadStartScene(const std::string& path) {
  engine::Registry& registry = engine::Registry::Default();
  RegisterStartupComponents(registry);

  auto text = engine::files::ReadAll(path);
  if (!text) {
    engine::Debug::LogError("Cannot read the start scene " + path);
    return false;
  }
  auto scene = engine::Template::Parse("startscene", *text, registry);
  if (!scene) {
    engine::Debug::LogError("The start scene " + path + " is not a valid scene file.");
    return false;
  }
  return engine::Instantiate(*scene) != nullptr;
}

}  // namespace vh::app
