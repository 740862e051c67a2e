/*
 * Keeps a forest of follower records in which a parent owns its children. An item with a target
 * registers itself in Awake, and it lands under a parent only if that parent's record exists by
 * then, since records are not moved later.
 */
#include "shell/follow/FollowManager.h"

#include <algorithm>

#include "platform/object/GameObject.h"

namespace vh {
namespace {

using Info = FollowManager::FollowInfo;
using List = std::vector<std::unique_ptr<Info>>;

Info* FindFollower(const List& list, const engine::Transform* transform) {
  for (const auto& info : list) {
    if (info->Follower.get() == transform) return info.get();
    if (Info* found = FindFollower(info->Followers, transform)) return found;
  }
  return nullptr;
}

}  // namespace

Info* FollowManager::RegisterItem(const FollowItem& item) {
  auto info = std::make_unique<Info>();
  info->Follower = item.gameObject()->transform();
  info->PosX = item.FollowPosX;
  info->PosY = item.FollowPosY;
  info->PosZ = item.FollowPosZ;
  info->Rotation = item.FollowRotation;
  info->Scale = item.FollowScale;
  info->FollowUnscale = item.FollowUnscale;
  Info* parent = FindFollower(mFollowList, item.Target.get());
  info->Target = parent;
  List& list = parent ? parent->Followers : mFollowList;
  list.push_back(std::move(info));
  // The address stays valid while the list grows, because the vector moves the owning pointers and
  // not the records.
  return list.back().get();
}

void FollowManager::UnregisterItem(Info* info) {
  if (!info) return;
  List& list = info->Target ? info->Target->Followers : mFollowList;
  // Erasing the owning pointer destroys the record's whole subtree, so pointers to its descendants
  // become invalid too.
  std::erase_if(list, [info](const std::unique_ptr<Info>& entry) { return entry.get() == info; });
}

void FollowItem::Awake() {
  if (!Target) return;
  if (FollowManager* manager = FollowManager::GetSingleton()) manager->RegisterItem(*this);
}

}  // namespace vh
