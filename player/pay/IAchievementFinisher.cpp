/*
 * Forwards a finish request to whichever finisher ServiceProvider returns at that moment; a
 * request made with none installed is not queued for a later one.
 */
#include "player/pay/IAchievementFinisher.h"

#include <string>

#include "core/switch/ServiceProvider.h"
#include "platform/log/Debug.h"

namespace vh {

void IAchievementFinisher::FinishAchievement(int templateId) {
  if (IAchievementFinisher* finisher = ServiceProvider<IAchievementFinisher>::Get()) {
    finisher->Finish(templateId);
    return;
  }
  engine::Debug::LogWarning("No achievement counters to finish achievement " + std::to_string(templateId));
}

}  // namespace vh
