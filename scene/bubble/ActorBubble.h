#pragma once
// An actor's bubble anchor: the point its words show at. With Sole, one bubble at a time.
// The anchor forgets its bubble only when that bubble ends: the HUD pools bubbles, so a
// handle kept past FadeOutEnd would reach another actor's words.
#include <string>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Delegate.h"
#include "platform/object/Ref.h"
#include "scene/actor/FadeState.h"
#include "scene/actor/IScene.h"

namespace vh {

class BubbleDialog;

class ActorBubble : public engine::Component {
 public:
  bool Sole = true;
  // Told each phase of this anchor's bubbles.
  engine::Delegate<void(engine::GameObject*, FadeState)> BubbleFinished;

  void Initial(IScene* scene) { mShowDialogHandler = scene; }
  void ShowTextOfActor(const std::string& text, engine::Color color, float duration);
  void SetFront();
  bool CanShowNewText() const;

  BubbleDialog* Bubble() const { return mBubbleDialog.get(); }

 private:
  void ShowTextFinished(engine::GameObject* bubble, FadeState state);

  engine::Ref<IScene> mShowDialogHandler;
  engine::Ref<BubbleDialog> mBubbleDialog;
};

}  // namespace vh
