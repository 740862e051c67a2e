#pragma once
// A classic scene on the scene harness: the classic logic, the hint marker's template in the
// global scene bundle, the result windows and the toast as windows that keep their parameters,
// and a loading switch whose trips to the scene selector are written down.
#include <memory>
#include <string>
#include <vector>

#include "scene/logic/SceneLogic.h"
#include "tests/support/scene/ParamWindow.h"
#include "tests/support/scene/SceneHarness.h"
#include "tests/support/scene/SelectorSwitchProbe.h"

namespace classictest {

struct ClassicFixture : vhtest::SceneHarness {
  // Window templates (of UI group "scenespritelist") that exist; the others are missing.
  explicit ClassicFixture(std::vector<std::string> sceneWindows = {"SetupMenuWindow", "AllFoundOutWindow", "MoonAwardWindow",
                                                                    "Circle2AwardWindow"});

  // The record as an earlier visit left it, before the scene starts.
  vh::SceneData& Earlier(const vhtest::RowSpec& rowSpec);
  void Play(const vhtest::RowSpec& rowSpec, vhtest::SceneSpec spec = {});
  // A tap, then the frame in which the found effect ends.
  void Find(const std::string& name);
  void ClickHint();
  // Text ids of the toasts shown so far.
  std::vector<int> Toasts() const;
  vh::SceneData& Data() { return *Record(*row); }

  vhtest::SelectorSwitchProbe selector;
  std::shared_ptr<vh::SceneInfo> row;
  vh::Scene* scene = nullptr;
  vh::SceneLogic* logic = nullptr;
  engine::GameObject* hintButton = nullptr;
};

}  // namespace classictest
