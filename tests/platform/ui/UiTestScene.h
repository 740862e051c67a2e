#pragma once
// A screen of 1080 x 1920 with an overlay canvas, a raycaster, an event system and a script
// driver, stepped on the exact test clock.
#include <string>

#include "platform/device/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputDriver.h"
#include "tests/support/TestGame.h"

namespace uitest {

inline engine::RectTransform* RectOf(engine::GameObject* o) { return static_cast<engine::RectTransform*>(o->transform()); }

// A child rect pinned at the parent's centre with the given size and offset.
inline engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                    engine::Vector2 position = {}) {
  auto* o = engine::GameObject::CreateUI(name, parent);
  RectOf(o)->SetSizeDelta(size);
  RectOf(o)->SetAnchoredPosition(position);
  return o;
}

class UiTestScene {
 public:
  UiTestScene() {
    engine::Input::Reset();
    engine::DeviceProfile profile;
    profile.width = 1080;
    profile.height = 1920;
    engine::Screen::SetProfile(profile);
    canvasObject = engine::GameObject::CreateUI("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    raycaster = canvasObject->AddComponent<engine::GraphicRaycaster>();
    auto* es = engine::GameObject::Create("EventSystem");
    eventSystem = es->AddComponent<engine::EventSystem>();
    game.Step();
  }
  ~UiTestScene() { engine::Input::Reset(); }

  // Frame number the next Step() will run.
  int nextFrame() const { return engine::Time::frameCount() + 1; }

  vhtest::TestGame game;
  engine::GameObject* canvasObject;
  engine::Canvas* canvas;
  engine::GraphicRaycaster* raycaster;
  engine::EventSystem* eventSystem;
  engine::InputDriver driver;
};

}  // namespace uitest
