#pragma once
// One icon of the HUD strip: the key actor's icon copy under Root, a normal and a found look,
// and a selection that raises Root with its position tween.
#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/Text.h"
#include "scene/actor/ActorIcon.h"
#include "scene/actor/ActorIconState.h"

namespace vh {

class Actor;

class SceneSpriteIconItem : public engine::Component {
 public:
  static constexpr const char* kNoIconError = "key actor must be contain ActorIcon. Actor:";

  int Index = 0;
  engine::Ref<engine::GameObject> Root;
  engine::Ref<engine::GameObject> Normal;
  engine::Ref<engine::GameObject> Found;
  engine::Ref<vh::ActorIcon> ActorIcon;
  engine::Ref<vh::Actor> Actor;

  virtual void Initial(vh::Actor* actor);
  void SetState(ActorIconState state);
  bool Selected() const { return mSelected; }
  void Selected(bool value);
  // Selects now and lowers again after that many seconds of real time, unless lowered before.
  void SelectedByAutoCancel(float seconds);

 private:
  engine::Task AutoCancel(float seconds);

  bool mSelected = false;
  engine::Ref<engine::TweenPosition> mTweenPosition;
};

// The counter of the count HUD.
class SceneSpriteIconCount : public SceneSpriteIconItem {
 public:
  engine::Ref<engine::Text> itemcount;
};

// An icon with a pointing finger for the first tip.
class SceneSpriteNewbieIcon : public SceneSpriteIconItem {
 public:
  engine::Ref<engine::GameObject> NewbieFiger;

  void ShowFiger(bool show) {
    if (NewbieFiger) NewbieFiger->SetActive(show);
  }
};

}  // namespace vh
