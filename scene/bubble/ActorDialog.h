#pragma once
// An actor's words: the next line shows in the actor's bubble on a tap of the actor, or in
// the HUD's text box on a tap of its icon (at most once per ShowIconTextTime, the cooldown
// kept in the actor's data). The last line of each pass in order raises
// "ActorEventName_DialogEnd".
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/ICoolDown.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "scene/actor/IActorInitial.h"
#include "scene/actor/IScene.h"
#include "scene/actor/ISceneSprite.h"
#include "scene/bubble/ActorBubble.h"

namespace vh {

class Actor;
class EventHandler;

class ActorDialog : public engine::Component, public IActorInitial, public ISceneSprite {
 public:
  static constexpr const char* IconTextTimeName = "IconTextTimeName";

  bool WhenActorClick = false;
  bool WhenIconClick = false;
  bool Random = false;
  engine::Ref<ActorBubble> BubbleAnchor;
  std::vector<int> Words;
  bool OverrideActorDialogTime = false;
  float ActorDialogTime = 1.0f;

  void ActorInitial(Actor* actor) override;
  void ActorShow(bool) override {}
  void ActorClick();
  void ActorPlayAni(const std::string&) {}
  bool ReceiveMessage(std::string_view name, const std::any& arg) override;

  std::string GetNextWord();
  int WordIndex() const { return mWordIndex; }

 private:
  void Initial(IScene* scene, float iconTextTime);
  void OnIconClick(const std::any& data);
  void OnCancelAllSelected(const std::any& data);
  void ShowActorText(const std::string& text);

  int mWordIndex = 0;
  engine::Ref<Actor> mActor;
  engine::Ref<IScene> mShowDialogHandler;
  std::unique_ptr<ICoolDown> mIconTextCD;
};

}  // namespace vh
