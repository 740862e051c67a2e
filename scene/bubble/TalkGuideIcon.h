#pragma once
// Marks a talking actor until its first tap: shown and hidden with the actor, its guide icon
// gone for good at the first tap.
#include <any>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "scene/actor/IActorInitial.h"
#include "scene/actor/IScene.h"

namespace vh {

class Actor;

class TalkGuideIcon : public engine::Component, public IActorInitial {
 public:
  engine::Ref<engine::Image> GuideIcon;

  void ActorInitial(Actor* actor) override;
  void ActorShow(bool show) override { gameObject()->SetActive(show); }
  void ActorClick();
  bool ReceiveMessage(std::string_view name, const std::any& arg) override;

 private:
  engine::Ref<Actor> mActor;
  engine::Ref<IScene> mSceneRoot;
};

}  // namespace vh
