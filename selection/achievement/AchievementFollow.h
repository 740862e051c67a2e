#pragma once
// The achievement listener of the game event hub. The counters are not built yet: it reads its
// templates and hands triggers on to its receivers.
#include <vector>

#include "core/events/FollowBase.h"
#include "platform/data/JsonData.h"
#include "platform/object/Ref.h"
#include "selection/barrage/IFollowTrigger.h"

namespace vh {

class AchievementFollow : public FollowBase {
 public:
  // Reads sheet Table/Achievement.
  void Initial();
  void AppendFollowTrigger(IFollowTrigger* trigger);

  std::size_t TemplateCount() const { return mTemplateCount; }
  std::size_t TriggerCount() const { return mTriggerReceivers.size(); }

 private:
  std::size_t mTemplateCount = 0;
  std::vector<engine::Ref<IFollowTrigger>> mTriggerReceivers;
};

}  // namespace vh
