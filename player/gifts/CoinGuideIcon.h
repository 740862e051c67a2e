#pragma once
// The guide icon of a scene's treasure-box actor: it stays until both of the actor's boxes are
// opened, and the actor's words fading out offer the box choice while a box is still closed.
#include <any>
#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "scene/actor/FadeState.h"
#include "scene/actor/IActorInitial.h"
#include "scene/actor/IScene.h"
#include "scene/bubble/ActorBubble.h"

namespace vh {

class Actor;

class CoinGuideIcon : public engine::Component, public IActorInitial {
 public:
  // Award packages of the two boxes; 0 means the actor offers no box choice.
  int GlodPackageId = 0;
  int SilverPackageId = 0;
  engine::Ref<ActorBubble> Bubble;
  engine::Ref<engine::Image> GuideIcon;

  void ActorInitial(Actor* actor) override;
  void ActorShow(bool show) override { gameObject()->SetActive(show); }
  void ActorClick();
  bool ReceiveMessage(std::string_view name, const std::any& arg) override;

  void OnSceneInitial(const std::any& data);
  void OnBubbleFinished(engine::GameObject* bubble, FadeState state);

  const std::string& GoldName() const { return mGoldName; }
  const std::string& SilverName() const { return mSilverName; }

 private:
  void FormNames();
  bool BothOpened() const;
  void ShowGuideIcon(bool show);
  void RefreshAfterChoice();

  engine::Ref<Actor> mActor;
  engine::Ref<IScene> mSceneRoot;
  std::string mGoldName;
  std::string mSilverName;
};

}  // namespace vh
