#pragma once
// A play-mode scene on the scene fixture: the mode windows registered and their test templates
// in the scene and global UI bundles, the result windows of the mode selection as recording
// stand-ins (ParamWindow, under their own names), the message box recorded, the settings sheet,
// reachability and stored hints switchable.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/PointerEventData.h"
#include "tests/support/scene/ParamWindow.h"
#include "tests/support/scene/SceneHarness.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vhtest {

struct ModeSettings {
  float happyCoinTime = 3.0f;
  float happyCoinWaitEndTime = 1.0f;
  int gamePlayCoinNum = 30;
  // More templates (name, JSON) of the scene windows' bundle.
  std::vector<std::pair<std::string, std::string>> sceneWindows;
  // More keys (name, value) of the settings sheet.
  std::vector<std::pair<std::string, std::string>> settingValues;
};

class ModePlay {
 public:
  // Seconds left at or below which the test countdown turns urgent.
  static constexpr float kUrgent = 10.0f;

  explicit ModePlay(const ModeSettings& settings = {}, const std::string& extraSheets = "");

  SceneHarness scene;

  void SetReachable(bool reachable);
  void SetStoredHints(int hints) { scene.player.hintFindout = hints; }

  // A row with a time limit (seconds; negative for the second countdown form).
  std::shared_ptr<vh::SceneInfo> Row(RowSpec spec, int limitedTime);

  // Builds the scene with the logic and starts it with the row.
  template <class Logic>
  Logic* Play(const std::shared_ptr<vh::SceneInfo>& row, const SceneSpec& spec = {}) {
    played = scene.Build<Logic>(spec);
    scene.Start(played, row);
    return played->GetComponent<Logic>();
  }
  vh::Scene* played = nullptr;
  // A click on the scene's ground, as the scene raises it.
  void GroundClick();
  vh::Actor* ActorNamed(const std::string& name) const { return scene.ActorNamed(played, name); }

  // Ids of the message boxes shown so far, in order.
  std::vector<int> MessageIds() const;
  // The last window of that name opened (stand-ins only); null when none.
  static const vh::WindowParams* Last(const std::string& name) { return ParamWindow::Last(name); }
  static int Opened(const std::string& name);
  // The live window object of that template name on the active stack; null when none.
  engine::GameObject* Window(const std::string& name) const;
  template <class W>
  W* WindowOf(const std::string& name) const {
    engine::GameObject* window = Window(name);
    return window ? window->GetComponent<W>() : nullptr;
  }
};

// A click on a control bound through its input binding.
void Click(vh::DynamicEventGameObject* button);
void Click(engine::GameObject* object);

}  // namespace vhtest
