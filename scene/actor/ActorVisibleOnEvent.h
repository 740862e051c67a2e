#pragma once
// Shows, hides or toggles its actor when a scene event about another named actor comes.
#include <any>
#include <string>
#include <string_view>

#include "scene/actor/ActorVisible.h"

namespace vh {

class ActorVisibleOnEvent : public ActorVisible {
 public:
  // The value names are the watched event names.
  enum class EventType {
    ActorEventName_ActorClick = 0,
    ActorEventName_DialogEnd = 1,
    ActorEventName_FoundOut = 2,
    ActorEventName_FoundOutAndMissionCompleted = 3,
  };
  enum class ActorVisibleStyle { Visible = 0, Invisible = 1, Turn = 2 };

  static std::string_view EventTypeName(EventType type);

  EventType EventName = EventType::ActorEventName_ActorClick;
  std::string TargetActorName;
  bool CurrentVisible = true;
  ActorVisibleStyle TouchEventStyle = ActorVisibleStyle::Visible;

  void Initial(Actor* actor) override;

 private:
  void OnEvent(const std::any& data);
};

}  // namespace vh
