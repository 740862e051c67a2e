/*
 * Prepares a classic scene for the tests. The constructor registers the component types and writes
 * the bundles, Earlier fills in the record of a former visit, and Play builds and starts the scene
 * on the same row. Find and ClickHint use the scene and the button that Play creates, so they come
 * after it. Toasts reads the shared list of opened windows, which the constructor empties for each
 * new fixture.
 */
#include "tests/scene/logic/ClassicFixture.h"

#include "core/events/GlobalEventName.h"
#include "core/resources/ResourceManager.h"
#include "platform/reflect/Registry.h"
#include "scene/effects/EffectsRegistration.h"
#include "scene/hud/HintButtonDisplay.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowParams.h"

namespace classictest {

ClassicFixture::ClassicFixture(std::vector<std::string> sceneWindows) {
  vh::RegisterSceneEffectsComponents(engine::Registry::Default());
  vhtest::RegisterParamWindow(engine::Registry::Default());
  vhtest::ParamWindow::Opened().clear();
  // Released before it is written and loaded again, so the load below takes the content written
  // here.
  resources->ReleaseAssetBundle(vh::Scene::kGlobalSceneGroup);
  WriteBundle(vh::Scene::kGlobalSceneGroup,
              {{vh::Scene::kFoundKeyEffect, kFoundKeyEffectJson},
               {"HintKeyEffect", R"({"name": "HintKeyEffect", "rect": {}, "components": [{"type": "HintKeyEffect"}]})"}});
  LoadBundle(vh::Scene::kGlobalSceneGroup);
  std::vector<std::pair<std::string, std::string>> windows;
  for (const std::string& name : sceneWindows) windows.emplace_back(name, vhtest::ParamWindowJson(name));
  WriteBundle("ui_scenespritelist", windows);
  WriteBundle("ui_global", {{vh::MsgBox::kWindowName, vhtest::ParamWindowJson(vh::MsgBox::kWindowName)}});
}

vh::SceneData& ClassicFixture::Earlier(const vhtest::RowSpec& rowSpec) {
  row = Row(rowSpec);
  vh::SceneData& data = *Record(*row);
  data.SetSceneInfo(row);
  return data;
}

void ClassicFixture::Play(const vhtest::RowSpec& rowSpec, vhtest::SceneSpec spec) {
  // A row left by Earlier wins and rowSpec is then ignored: after Earlier, Play({}) keeps the
  // mission and stars given there.
  if (!row) row = Row(rowSpec);
  scene = Build<vh::SceneLogic>(spec);
  logic = scene->GetComponent<vh::SceneLogic>();
  Start(scene, row);
  hintButton = engine::GameObject::CreateUI("HintButton", Hud(scene)->gameObject());
  hintButton->AddComponent<vh::HintButtonDisplay>();
  Hud(scene)->hintButton = hintButton;
  game.StepSeconds(2.0);  // past the actors' first cool-down
}

void ClassicFixture::Find(const std::string& name) {
  vhtest::Tap(ActorNamed(scene, name));
  game.Step();
}

void ClassicFixture::ClickHint() {
  // Goes through the scene's event hub, so the handler registered for the click is tested too, not
  // just the logic behind it.
  scene->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_HintFindoutClick,
                                     hintButton->GetComponent<vh::HintButtonDisplay>());
}

std::vector<int> ClassicFixture::Toasts() const {
  std::vector<int> ids;
  for (const auto& [name, params] : vhtest::ParamWindow::Opened())
    if (name == vh::MsgBox::kWindowName) ids.push_back(*vh::ParamAt<int>(params, 0));
  return ids;
}

}  // namespace classictest
