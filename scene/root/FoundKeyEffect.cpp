/*
 * Show stores the callback and starts Play, which triggers the animation, waits and then hands
 * over the object.
 */
#include "scene/root/FoundKeyEffect.h"

#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/GameObject.h"

namespace vh {

void FoundKeyEffect::Show(FinishFunc finishFunc) {
  mFinishFunc = std::move(finishFunc);
  engine::StartCoroutine(this, Play());
}

engine::Task FoundKeyEffect::Play() {
  // Stays 0 without an animator, so the callback still comes.
  float length = 0.0f;
  if (engine::Animator* animator = Ani.get()) {
    animator->SetTrigger(AniName);
    length = animator->firstClipLength();
  }
  co_await engine::WaitForSeconds{length};
  // Moved to a local first, so a Show called from inside it can store a new callback.
  if (FinishFunc finish = std::move(mFinishFunc)) finish(gameObject());
}

void FoundKeyEffect::Scale(float s) {
  if (ScaleNode) ScaleNode->SetLocalScale({s, s, s});
}

}  // namespace vh
