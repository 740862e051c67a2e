#pragma once
// The hint marker: follows the hinted object while it lives, may draw an arrow line from the
// hint button, and reports once when it goes, however it is removed.
#include <functional>

#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "scene/effects/SceneMarker.h"
#include "scene/effects/TextureLine.h"

namespace vh {

class HintKeyEffect : public SceneMarker {
 public:
  static constexpr const char* kTemplateName = "HintKeyEffect";
  using Finished = std::function<void()>;

  // A marker on target under parent (and a line from arrowStart when given); null without its
  // template.
  static HintKeyEffect* Show(engine::Transform* target, engine::Transform* parent, engine::Transform* arrowStart, Finished finished);

  void SetTextureLine(engine::Transform* start);
  TextureLine* Line() const { return mTextureLine.get(); }

  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Ref<TextureLine> mTextureLine;
  Finished mFinished;
  engine::Ref<engine::Transform> mTarget;
};

}  // namespace vh
