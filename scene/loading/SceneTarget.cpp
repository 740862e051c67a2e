#include "scene/loading/SceneTarget.h"

#include <string>

#include "platform/log/Debug.h"

namespace vh {

WaitReturn SceneTarget::Preload() {
  engine::Debug::LogError(kSceneNotFoundLog + std::to_string(mTargetSceneId));
  return WaitReturn::Continue;
}

}  // namespace vh
