#pragma once
// A scene root as its actors and dialogs see it: the play scene and the home scene.
// ShowSceneDialog takes the anchor before the duration (the HUD's form takes it after); no
// overload converts between the two.
#include <string>

#include "core/events/EventHandler.h"
#include "platform/math/Color.h"
#include "platform/object/RectTransform.h"
#include "scene/actor/ISceneUI.h"

namespace vh {

class Actor;
class BubbleDialog;
class SceneData;
class SceneInfo;

class IScene {
 public:
  virtual ~IScene() = default;

  virtual const vh::SceneInfo* SceneInfo() const = 0;
  virtual vh::SceneData* SceneData() const = 0;
  virtual vh::EventHandler& EventHandler() = 0;
  // The actor's index in the scene's actor list.
  virtual int RegisterActor(Actor* actor) = 0;
  virtual void ShowIconDialog(const std::string& text, float duration, engine::Color color) = 0;
  virtual BubbleDialog* ShowSceneDialog(const std::string& text, engine::Color color, engine::RectTransform* anchor,
                                        float duration, ISceneUI::BubbleFinishFunc finishFunc) = 0;
};

}  // namespace vh
