/*
 * Tells the registry which component classes exist and which of their members it may reach by
 * name. Fields shared through a base class come from the template helpers, and Join puts them
 * ahead of the component's own. Each name is a string separate from the member, so renaming a
 * member in code leaves the registered name as it was.
 */
#include "scene/actor/ActorRegistration.h"

#include "scene/actor/Actor.h"
#include "scene/actor/ActorIcon.h"
#include "scene/actor/ActorVisibleDayNight.h"
#include "scene/actor/ActorVisibleManager.h"
#include "scene/actor/ActorVisibleOnEvent.h"
#include "scene/actor/ClickArea.h"
#include "scene/actor/FoundClick.h"

namespace vh {
namespace {

using engine::Field;
using engine::FieldOf;

// A template because Join needs both lists to have the same FieldOf<T> type, so the shared fields
// are listed anew for each class. BodyAllPartGroup and BodyPartGroup are left out: Initial
// rebuilds them from BodyPart and ValidBodyPartCount.
template <class T>
std::vector<FieldOf<T>> BodyFields() {
  return {Field("ActorType", &T::ActorType), Field("SequenceType", &T::SequenceType), Field("BodyPart", &T::BodyPart),
          Field("ValidBodyPartCount", &T::ValidBodyPartCount), Field("mSequenceRoot", &T::mSequenceRoot)};
}

// Both lists are taken by value, so b's entries can be moved out and a returned as the result.
template <class T>
std::vector<FieldOf<T>> Join(std::vector<FieldOf<T>> a, std::vector<FieldOf<T>> b) {
  for (auto& f : b) a.push_back(std::move(f));
  return a;
}

// Callers must name T, since it cannot be deduced from a braced list.
template <class T>
std::vector<FieldOf<T>> VisibleFields(std::vector<FieldOf<T>> own) {
  return Join<T>({Field("ActorVisibleManager", &T::ActorVisibleManager)}, std::move(own));
}

}  // namespace

void RegisterSceneActorComponents(engine::Registry& registry) {
  registry.Register<ClickArea>("ClickArea");
  registry.Register<FoundClick>("FoundClick", {Field("GUID", &FoundClick::GUID)});
  // T is deduced from the first argument alone; the braced list then converts to the same vector
  // type.
  registry.Register<Actor>("Actor", Join(BodyFields<Actor>(), {Field("ClickArea", &Actor::ClickArea), Field("IsKey", &Actor::IsKey),
                                                               Field("Untreated", &Actor::Untreated),
                                                               Field("UntreatedName", &Actor::UntreatedName),
                                                               Field("Color", &Actor::Color), Field("Name", &Actor::Name)}));
  registry.Register<ActorIcon>("ActorIcon", Join(BodyFields<ActorIcon>(), {Field("Scale", &ActorIcon::Scale)}));
  registry.Register<ActorVisibleManager>("ActorVisibleManager", {Field("Type", &ActorVisibleManager::Type)});
  registry.Register<ActorVisibleDayNight>("ActorVisibleDayNight",
                                          VisibleFields<ActorVisibleDayNight>({Field("Day", &ActorVisibleDayNight::Day),
                                                                               Field("Night", &ActorVisibleDayNight::Night)}));
  registry.Register<ActorVisibleOnEvent>(
      "ActorVisibleOnEvent", VisibleFields<ActorVisibleOnEvent>({Field("EventName", &ActorVisibleOnEvent::EventName),
                                                                 Field("TargetActorName", &ActorVisibleOnEvent::TargetActorName),
                                                                 Field("CurrentVisible", &ActorVisibleOnEvent::CurrentVisible),
                                                                 Field("TouchEventStyle", &ActorVisibleOnEvent::TouchEventStyle)}));
}

}  // namespace vh
