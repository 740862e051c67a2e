/*
 * Tests the weekday once in Awake and keeps the answer in isShow, which CheckCondition reads at
 * each tap, so an object still alive after midnight goes by the day it awoke.
 */
#include "selection/ghost/GhostFoundSpecifiedDate.h"

#include "core/time/DateTimeUtil.h"
#include "platform/object/GameObject.h"

namespace vh {

void GhostFoundSpecifiedDate::Awake() {
  const DayOfWeek today = DateTimeUtil::ConvertTimestampToDateTime(DateTimeUtil::GetTimeStamp()).dayOfWeek();
  isShow = today == DayOfWeek::Saturday || today == DayOfWeek::Sunday;
  gameObject()->SetActive(isShow);
}

void GhostFoundSpecifiedDate::ActorClick() {
  if (CheckCondition()) UnLockGhost();
}

bool GhostFoundSpecifiedDate::ReceiveMessage(std::string_view name, const std::any&) {
  if (name != kActorClickMessage) return false;
  ActorClick();
  return true;
}

}  // namespace vh
