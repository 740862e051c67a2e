#pragma once
// The shipped game, logged in as the guest, entering the untimed puzzle demo scenes and tapping
// their actors where they stand on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/PlayOnStart.h"
#include "core/startup/GlobalObjects.h"
#include "platform/loop/Time.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/InputDriver.h"
#include "scene/actor/Actor.h"
#include "scene/hud/SceneSpriteListWindow.h"
#include "scene/root/Scene.h"
#include "tests/support/ShippedGameTest.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vhtest {

class PuzzleSceneGame : public ShippedGameTest {
 protected:
  PuzzleSceneGame() : ShippedGameTest("vh_puzzle_scene") {}

  // Enters the scene as the developer start does (the opening goes as it fades in) and waits
  // out its load and start.
  vh::Scene* Enter(int sceneId) {
    vh::app::PlayOnStart::Start(sceneId);
    game.StepSeconds(15.0);
    vh::Scene* scene = PlayedScene();
    return scene && scene->SceneInfo() && scene->SceneInfo()->SceneId == sceneId ? scene : nullptr;
  }

  static vh::Scene* PlayedScene() {
    engine::GameObject* canvas = vh::GlobalObjects::GetSingleton()->SceneRoot.get();
    return canvas ? canvas->GetComponentInChildren<vh::Scene>() : nullptr;
  }
  static vh::SceneSpriteListWindow* Hud() {
    vh::Scene* scene = PlayedScene();
    return scene ? dynamic_cast<vh::SceneSpriteListWindow*>(scene->SceneUI()) : nullptr;
  }
  // The open window of that template name on the active stack, or null.
  static engine::GameObject* Window(const std::string& name) {
    vh::WindowStack* stack = vh::WindowManager::GetSingleton()->ActiveWindowStack();
    if (!stack) return nullptr;
    for (const auto& info : stack->Stack())
      if (info.mWindowInstantiate && info.mWindowInstantiate->gameObject()->name().starts_with(name))
        return info.mWindowInstantiate->gameObject();
    return nullptr;
  }
  // A control of an open window by its path of child names ("Panel/Exit").
  static engine::GameObject* Control(const std::string& window, const std::string& path) {
    engine::GameObject* at = Window(window);
    for (std::size_t from = 0; at && from <= path.size();) {
      const std::size_t slash = std::min(path.find('/', from), path.size());
      at = at->FindChild(std::string_view(path).substr(from, slash - from));
      from = slash + 1;
    }
    return at;
  }

  // A finger on the actor's tap area where it stands now, then the found effect's time.
  void Tap(vh::Actor* actor, double after = 1.5) {
    ASSERT_NE(actor, nullptr);
    ASSERT_TRUE(actor->ClickArea);
    mInput.TapObject(engine::Time::frameCount() + 1, dynamic_cast<engine::RectTransform*>(actor->ClickArea->transform()));
    game.StepSeconds(after);
  }
  // A finger on a control of a window.
  void TapControl(const std::string& window, const std::string& path, double after = 1.5) {
    engine::GameObject* control = Control(window, path);
    ASSERT_NE(control, nullptr) << window << "/" << path;
    mInput.TapObject(engine::Time::frameCount() + 1, dynamic_cast<engine::RectTransform*>(control->transform()));
    game.StepSeconds(after);
  }

  // The game's last log lines, for failure messages.
  std::string LastLog() const {
    const std::vector<std::string> lines = log.Messages();
    std::string text;
    for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) text += lines[i] + "\n";
    return text;
  }

  static int FoundCount(const vh::Scene& scene) {
    int found = 0;
    for (const engine::Ref<vh::Actor>& actor : scene.KeyActorList())
      if (actor && actor->IsFound()) ++found;
    return found;
  }

 private:
  engine::InputDriver mInput;
};

}  // namespace vhtest
