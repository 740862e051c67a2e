/*
 * Shows and hides an actor's images through the alpha of their canvas groups, and passes animation
 * triggers to its animator. Initial fills two group lists from BodyPart and must run before the
 * Show methods, which change no alpha while those lists are empty. PlaySequence moves the shared
 * index and direction, and leaves bounds checks and drawing to ShowSequenceAt.
 */
#include "scene/actor/ActorBase.h"

#include <string>

#include "platform/math/Random.h"
#include "platform/object/GameObject.h"
#include "scene/actor/ActorMessages.h"

namespace vh {

std::string_view ActorBase::BodyPartNameText(BodyPartName part) {
  static constexpr std::array<std::string_view, kBodyPartCount> kNames{"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"};
  return kNames[static_cast<size_t>(part)];
}

std::string_view ActorBase::ActorAniNameText(ActorAniName name) {
  static constexpr std::array<std::string_view, 6> kNames{"Idle", "Idle1", "Idle2", "Special1", "Special2", "Stop"};
  return kNames[static_cast<size_t>(name)];
}

void ActorBase::Initial() {
  BodyAllPartGroup.clear();
  BodyPartGroup.clear();
  for (int i = 0; i < ValidBodyPartCount && i < kBodyPartCount; ++i) {
    engine::Image* image = BodyPart[static_cast<size_t>(i)].get();
    engine::CanvasGroup* group = image ? image->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
    // Empty entries are kept, so entry k stays in step with BodyPart[k], as ShowSequenceAt needs.
    BodyAllPartGroup.emplace_back(group);
    if (group) BodyPartGroup.emplace_back(group);
  }
}

void ActorBase::PlayAni(ActorAniName name) {
  // The lookup runs once and a miss is remembered too, so an animator added later goes unnoticed.
  if (!mActorAniLooked) {
    mActorAni = GetComponent<engine::Animator>();
    mActorAniLooked = true;
  }
  if (!mActorAni) return;
  const std::string trigger(ActorAniNameText(name));
  mActorAni->SetTrigger(trigger);
  gameObject()->SendMessage(kActorPlayAniMessage, trigger);
}

void ActorBase::PlaySequence() {
  switch (SequenceType) {
    case SequenceTypeEnum::Once:
      // The index moves only when the next image exists, so the sequence rests on its last image.
      if (ShowSequenceAt(mSequenceIndex + 1)) ++mSequenceIndex;
      break;
    case SequenceTypeEnum::Loop:
      mSequenceIndex += mSequenceOri;
      if (!ShowSequenceAt(mSequenceIndex)) {
        mSequenceIndex = 0;
        ShowSequenceAt(0);
      }
      break;
    case SequenceTypeEnum::PingPong:
      // With three images at index 2 going up: 3 is refused, the index becomes 3 - 2 = 1, the
      // direction turns to -1 and image 1 shows.
      mSequenceIndex += mSequenceOri;
      if (!ShowSequenceAt(mSequenceIndex)) {
        mSequenceIndex -= 2 * mSequenceOri;
        mSequenceOri = -mSequenceOri;
        ShowSequenceAt(mSequenceIndex);
      }
      break;
    case SequenceTypeEnum::Random:
      // Leaves mSequenceIndex alone, so sequenceIndex() does not tell which image was picked.
      ShowSequenceAt(engine::Random::Range(0, ValidBodyPartCount));
      break;
    case SequenceTypeEnum::None:
      break;
  }
}

bool ActorBase::ShowSequenceAt(int i) {
  // Refusing before any alpha changes keeps the current image visible when the index is out of
  // range.
  if (i < 0 || i >= ValidBodyPartCount || i >= kBodyPartCount || !BodyPart[static_cast<size_t>(i)]) return false;
  for (size_t k = 0; k < BodyAllPartGroup.size(); ++k)
    if (engine::CanvasGroup* group = BodyAllPartGroup[k].get()) group->SetAlpha(static_cast<int>(k) == i ? 1.0f : 0.0f);
  return true;
}

void ActorBase::ShowAssignPart(int id) { ShowAssignPart(id, id); }

void ActorBase::ShowAssignPart(int id1, int id2) {
  // The ids are positions in BodyPartGroup, which skips parts without a group: if only part 1
  // lacks one, id 1 means part 2.
  for (size_t k = 0; k < BodyPartGroup.size(); ++k) {
    const int index = static_cast<int>(k);
    if (engine::CanvasGroup* group = BodyPartGroup[k].get()) group->SetAlpha(index == id1 || index == id2 ? 1.0f : 0.0f);
  }
}

}  // namespace vh
