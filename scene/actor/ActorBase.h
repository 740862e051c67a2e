#pragma once
// The drawn body of an actor: a character of up to six body parts, or a prop stepping through
// a sequence of images on each tap.
#include <array>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scene/actor/ISceneSprite.h"

namespace vh {

class ActorBase : public engine::Component, public ISceneSprite {
 public:
  enum class ActorTypeEnum { Actor = 0, Prop = 1 };
  enum class SequenceTypeEnum { Once = 0, Loop = 1, PingPong = 2, Random = 3, None = 4 };
  enum class BodyPartName { Body = 0, Head = 1, ArmL = 2, ArmR = 3, LegL = 4, LegR = 5 };
  enum class ActorAniName { Idle = 0, Idle1 = 1, Idle2 = 2, Special1 = 3, Special2 = 4, Stop = 5 };
  static constexpr int kBodyPartCount = 6;
  // Optional body-part suffix of actor sprite names.
  static constexpr const char* RegularBodyPart = "(body|head|arml|armr|legl|legr)?";

  static std::string_view BodyPartNameText(BodyPartName part);
  static std::string_view ActorAniNameText(ActorAniName name);

  ActorTypeEnum ActorType = ActorTypeEnum::Actor;
  SequenceTypeEnum SequenceType = SequenceTypeEnum::Once;
  std::array<engine::Ref<engine::Image>, kBodyPartCount> BodyPart{};
  // One entry per used part; an entry is empty when its part has no canvas group.
  std::vector<engine::Ref<engine::CanvasGroup>> BodyAllPartGroup;
  // The canvas groups of the used parts that exist.
  std::vector<engine::Ref<engine::CanvasGroup>> BodyPartGroup;
  int ValidBodyPartCount = 0;
  engine::Ref<engine::GameObject> mSequenceRoot;

  void PlayAni(ActorAniName name);
  // One step of the prop's sequence.
  void PlaySequence();
  // Shows image i only; false when there is no such image.
  bool ShowSequenceAt(int i);
  void ShowAssignPart(int id);
  void ShowAssignPart(int id1, int id2);

  int sequenceIndex() const { return mSequenceIndex; }

 protected:
  // Collects the canvas groups of the used parts.
  void Initial();

 private:
  engine::Ref<engine::Animator> mActorAni;
  bool mActorAniLooked = false;
  int mSequenceIndex = 0;
  int mSequenceOri = 1;
};

}  // namespace vh
