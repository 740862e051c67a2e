#pragma once
// The short animation played on a found actor; it reports its object when the clip is over.
#include <functional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace vh {

class FoundKeyEffect : public engine::Component {
 public:
  using FinishFunc = std::function<void(engine::GameObject*)>;

  engine::Ref<engine::Animator> Ani;
  engine::Ref<engine::Transform> ScaleNode;
  // The animator trigger that starts the effect.
  std::string AniName;

  // Plays once; after the first clip's length in game time finishFunc gets the effect's object.
  void Show(FinishFunc finishFunc);
  void Scale(float s);

 private:
  engine::Task Play();

  FinishFunc mFinishFunc;
};

}  // namespace vh
