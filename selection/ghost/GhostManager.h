#pragma once
// The ghost tables and queries. The gallery is not built yet: it reads its tables and listens.
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/events/FollowBase.h"

namespace vh {

class GhostManager : public Singleton<GhostManager>, public IManagerBase, public FollowBase {
 public:
  // Reads table Ghost and sheets Table/GhostQuality and Table/SceneGhost.
  void Initial() override;
  void Release() override {}

  bool TablesLoaded() const { return mTablesLoaded; }

 private:
  bool mTablesLoaded = false;
};

}  // namespace vh
