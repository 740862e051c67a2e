/*
 * Registers the microphone components with their editable fields. Three templates build the field
 * lists that several classes share, and RegisterVolumeComponents joins them with each class's own
 * entries. The templates name members through the concrete class, so a class fits as soon as it
 * has or inherits members of those names.
 */
#include "modes/volume/VolumeRegistration.h"

#include "modes/volume/SceneScreamingTimeLogic.h"
#include "modes/volume/SceneTimeScreamingGreatWallLogic.h"
#include "modes/volume/SceneTimeVolumeLogic.h"
#include "modes/volume/VolumeKeyTreater.h"
#include "modes/volume/VolumeManager.h"
#include "modes/volume/VolumePlay.h"

namespace vh {

namespace {
using engine::Field;

// Appends the seven VolumeRevealSettings fields to the list passed in, which is taken by value and
// returned, so a class's own fields come first.
template <class T>
std::vector<engine::FieldOf<T>> RevealFields(std::vector<engine::FieldOf<T>> fields) {
  // A braced list in a loop needs one element type, so the int members are grouped here and the
  // float members in the next loop.
  for (auto field : {Field("ShowIndex", &T::ShowIndex), Field("HideIndex", &T::HideIndex), Field("SenseFactor", &T::SenseFactor)})
    fields.push_back(field);
  for (auto field : {Field("CheckDuation", &T::CheckDuation), Field("CloseDuation", &T::CloseDuation),
                     Field("VolumeLowLimit", &T::VolumeLowLimit), Field("VolumeUpLimit", &T::VolumeUpLimit)})
    fields.push_back(field);
  return fields;
}

// The list for the two screaming logics. It has no reveal fields, since there the reveal settings
// sit on the VolumePlay component.
template <class L>
std::vector<engine::FieldOf<L>> CountUpFields() {
  return {Field("isConsiderOrder", &L::isConsiderOrder), Field("ShowTime", &L::ShowTime), Field("StartTime", &L::StartTime),
          Field("MissionCompleteDelayTime", &L::MissionCompleteDelayTime)};
}

// The members come from VolumeKeyTreater; of them, TreatActor applies HideIndex and the MakeKey
// versions use ActorIconOffset.
template <class T>
std::vector<engine::FieldOf<T>> TreaterFields() {
  return {Field("ActorIconOffset", &T::ActorIconOffset), Field("ShowIndex", &T::ShowIndex), Field("HideIndex", &T::HideIndex)};
}
}  // namespace

void RegisterVolumeComponents(engine::Registry& registry) {
  // The recording fields and FlushSize are read in VolumeInitial, so a change waits for the next
  // start; Factor is read at each level check.
  registry.Register<VolumeManager>("VolumeManager",
                                   {Field("RecordDuation", &VolumeManager::RecordDuation),
                                    Field("RecordDuationSample", &VolumeManager::RecordDuationSample),
                                    Field("FlushSize", &VolumeManager::FlushSize), Field("Factor", &VolumeManager::Factor)});
  // VolumePlay has no fields of its own to add, hence the empty list.
  registry.Register<VolumePlay>("VolumePlay", RevealFields<VolumePlay>({}));
  using V = SceneTimeVolumeLogic;
  // This logic inherits the reveal settings itself, so its six own fields and the seven shared
  // ones make 13 in one entry.
  registry.Register<V>(V::kTypeName, RevealFields<V>({Field("isConsiderOrder", &V::isConsiderOrder), Field("ShowTime", &V::ShowTime),
                                                      Field("StartTime", &V::StartTime), Field("UrgentTime", &V::UrgentTime),
                                                      Field("MissionCompleteDelayTime", &V::MissionCompleteDelayTime),
                                                      Field("ghostid", &V::ghostid)}));
  registry.Register<SceneScreamingTimeLogic>(SceneScreamingTimeLogic::kTypeName, CountUpFields<SceneScreamingTimeLogic>());
  registry.Register<SceneTimeScreamingGreatWallLogic>(SceneTimeScreamingGreatWallLogic::kTypeName,
                                                      CountUpFields<SceneTimeScreamingGreatWallLogic>());
  // The two final treaters are registered, not their common base VolumeKeyTreater.
  registry.Register<SceneTimeVolumeLogicTreater>(SceneTimeVolumeLogicTreater::kTypeName, TreaterFields<SceneTimeVolumeLogicTreater>());
  registry.Register<SceneScreamingGreatWallTreater>(SceneScreamingGreatWallTreater::kTypeName,
                                                    TreaterFields<SceneScreamingGreatWallTreater>());
}

}  // namespace vh
