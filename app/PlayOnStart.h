#pragma once
// The developer start option --play: once the player is loaded and started, enters the scene
// as its entry window would, but without paying its stamina. Once.
#include "platform/object/Component.h"

namespace vh::app {

class PlayOnStart : public engine::Component {
 public:
  static constexpr const char* kObjectName = "PlayOnStart";

  int SceneId = 0;

  // A kept object with the component, made in the current world.
  static PlayOnStart* Start(int sceneId);
  void Update() override;

 private:
  bool mDone = false;
};

}  // namespace vh::app
