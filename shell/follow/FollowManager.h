#pragma once
// A registry of objects that follow another object's transform. Nothing in the game reads it.
#include <memory>
#include <vector>

#include "core/base/Singleton.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace vh {

class FollowItem;

class FollowManager : public Singleton<FollowManager> {
 public:
  struct FollowInfo {
    FollowInfo* Target = nullptr;  // the parent record, or none
    engine::Ref<engine::Transform> Follower;
    bool PosX = false, PosY = false, PosZ = false, Rotation = false, Scale = false, FollowUnscale = false;
    std::vector<std::unique_ptr<FollowInfo>> Followers;
  };

  // The item's record: under the first record (depth first) whose follower is the item's
  // target, else a new root.
  FollowInfo* RegisterItem(const FollowItem& item);
  void UnregisterItem(FollowInfo* info);
  const std::vector<std::unique_ptr<FollowInfo>>& Roots() const { return mFollowList; }

 private:
  std::vector<std::unique_ptr<FollowInfo>> mFollowList;
};

// Set in an object template: what of Target's transform the object follows.
class FollowItem : public engine::Component {
 public:
  engine::Ref<engine::Transform> Target;
  bool FollowPosX = false, FollowPosY = false, FollowPosZ = false, FollowRotation = false, FollowScale = false,
       FollowUnscale = false;

  void Awake() override;
};

}  // namespace vh
