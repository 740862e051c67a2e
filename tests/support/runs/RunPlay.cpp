/*
 * Prepares the mode-play fixture for rounds of a run. The banner template goes in with the base
 * settings, then the run components are registered, the global scene bundle is rewritten, and a
 * catalogue is built around the fixture's own player. RunFollow writes the ghost and named-check
 * events as lines for tests to compare.
 */
#include "tests/support/runs/RunPlay.h"

#include "core/events/GameFollow.h"
#include "core/resources/ResourceManager.h"
#include "modes/runs/RunsRegistration.h"
#include "scene/root/Scene.h"

namespace vhtest {

namespace {

// Runs while the base class is still being constructed, so it is a free function that touches only
// the settings. The banner is appended after the caller's windows.
ModeSettings WithBanner(const RunSettings& settings) {
  ModeSettings mode;
  mode.settingValues = settings.values;
  mode.sceneWindows = settings.sceneWindows;
  mode.sceneWindows.emplace_back(vh::SurvivalRoundWindow::kWindowName, RoundWindowJson());
  return mode;
}

}  // namespace

std::string RoundWindowJson() {
  // The first three field values are the names of the children listed below, so renaming a child
  // means changing its field as well.
  return R"({"name": "SurvivalRoundWindow", "rect": {}, "components": [{"type": "SurvivalRoundWindow", "fields": {
      "RoundText": "Round", "Background": "Background", "ClickToContinue": "Continue", "FadeOutTime": 0.5}}],
    "children": [{"name": "Round", "rect": {}, "components": [{"type": "Text"}]},
                 {"name": "Background", "rect": {}, "components": [{"type": "DynamicEventGameObject"}]},
                 {"name": "Continue", "rect": {}}]})";
}

void RunFollow::OnFindGhost(std::string_view ghostId) { lines.push_back("ghost:" + std::string(ghostId)); }

void RunFollow::OnSpecifyCheckNameSet(std::string_view checkname, int count) {
  lines.push_back("check:" + std::string(checkname) + ":" + std::to_string(count));
}

RunPlay::RunPlay(const RunSettings& settings) : ModePlay(WithBanner(settings)) {
  vh::RegisterRunsComponents(engine::Registry::Default());
  // The global scene bundle again, with the radar circle of the runs' hints.
  scene.resources->ReleaseAssetBundle(vh::Scene::kGlobalSceneGroup);
  // The bundle is written whole, so the found-key effect has to be listed again beside the
  // additions. The old group is released first and loaded again afterwards, so that the new
  // templates are the ones in use.
  scene.WriteBundle(vh::Scene::kGlobalSceneGroup,
                    {{vh::Scene::kFoundKeyEffect, SceneHarness::kFoundKeyEffectJson},
                     {"HintKeyEffect", R"({"name": "HintKeyEffect", "rect": {}, "components": [{"type": "HintKeyEffect"}]})"},
                     {"RadarEffect", R"({"name": "RadarEffect", "rect": {}, "components": [{"type": "RadarEffect"}]})"},
                     {"FoundMark", R"({"name": "FoundMark", "rect": {}})"},
                     {"NewbieFiger", R"({"name": "NewbieFiger", "rect": {}})"}});
  scene.LoadBundle(vh::Scene::kGlobalSceneGroup);
  // The rounds' records are made by name from the catalogue: the fixture's own row is in it.
  std::vector<nlohmann::ordered_json> rows = settings.mainRows;
  rows.push_back(RunCatalogue::Row(RowSpec{}.id, RowSpec{}.res));
  // Passing scene.player makes the catalogue use the fixture's player and install none of its own.
  catalogue = std::make_unique<RunCatalogue>(rows, settings.relations, &scene.player);
  if (vh::GameFollow* hub = vh::GameFollow::GetSingleton()) hub->RegisterFollow(runFollow);
}

}  // namespace vhtest
