#pragma once
// A scene root for actor tests: a real event hub, the registered actors, and the dialogs asked for.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "scene/actor/IScene.h"

namespace vhtest {

class StubScene : public engine::Component, public vh::IScene {
 public:
  std::vector<vh::Actor*> registered;
  std::vector<std::string> iconDialogs;

  const vh::SceneInfo* SceneInfo() const override { return nullptr; }
  vh::SceneData* SceneData() const override { return nullptr; }
  vh::EventHandler& EventHandler() override { return mHub; }
  int RegisterActor(vh::Actor* actor) override {
    registered.push_back(actor);
    return static_cast<int>(registered.size()) - 1;
  }
  void ShowIconDialog(const std::string& text, float, engine::Color) override { iconDialogs.push_back(text); }
  vh::BubbleDialog* ShowSceneDialog(const std::string&, engine::Color, engine::RectTransform*, float,
                                    vh::ISceneUI::BubbleFinishFunc) override {
    return nullptr;
  }

 private:
  vh::EventHandler mHub;
};

}  // namespace vhtest
