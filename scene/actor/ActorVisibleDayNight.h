#pragma once
// Shows its actor by day, by night, or both, following the scene's day/night events.
#include <any>

#include "scene/actor/ActorVisible.h"

namespace vh {

class ActorVisibleDayNight : public ActorVisible {
 public:
  bool Day = false;
  bool Night = false;

  void Initial(Actor* actor) override;
  // Whether the actor shows in that half; changes nothing.
  bool Hit(bool day) const { return day ? Day : Night; }

 private:
  void OnDayNight(const std::any& data);
};

}  // namespace vh
