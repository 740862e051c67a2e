#pragma once
// The ghost tables and queries, and the find of a ghost: the first find books FoundMarkNum into
// the player's ghost progress map, and every find of a valid ghost opens the found popup. The
// gallery and the unlock sources are not built yet.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/events/FollowBase.h"
#include "platform/object/Ref.h"
#include "ui/windows/WindowParams.h"

namespace engine {
class GameObject;
class JsonData;
}  // namespace engine

namespace vh {

class GhostManager : public Singleton<GhostManager>, public IManagerBase, public FollowBase {
 public:
  static constexpr std::int32_t FoundMarkNum = 100;
  static constexpr const char* AssetsGroupName = "ui_global";
  static constexpr const char* WindowGroupName = "global";
  static constexpr const char* kFoundWindowName = "GhostUnlockWindow";

  // Reads table Ghost and sheets Table/GhostQuality and Table/SceneGhost.
  void Initial() override;
  void Release() override {}

  bool TablesLoaded() const { return mTablesLoaded; }

  bool CheckGhostIdValid(std::string_view id) const;
  // Progress above FoundMarkNum.
  bool CheckIsFound(std::string_view ghostid) const;
  // Progress entries of at least FoundMarkNum.
  std::int32_t GetFoundGhostNum() const;
  // Rows of the ghost table.
  std::int32_t GetGhostCount() const;

  // Raises the find with func as the close callback of the popup it opens; answers that popup,
  // or null when none opened (an unknown id, or no window for it).
  engine::GameObject* FindGhostByAward(Action func, const std::string& ghostId);
  virtual void PlayFoundEffect(const std::string& ghostId);

  void OnFindGhost(std::string_view ghostId) override;

 private:
  engine::JsonData* mGhostTable = nullptr;
  bool mTablesLoaded = false;
  Action mCallback;
  engine::Ref<engine::GameObject> mLastPopup;
};

}  // namespace vh
