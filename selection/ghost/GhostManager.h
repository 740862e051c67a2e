#pragma once
// The ghost tables and queries, the player's ghost progress, the unlock sources that listen to
// the game event hub, and the find of a ghost: the first find books FoundMarkNum into the
// progress map, and every find of a valid ghost opens the found popup.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/events/FollowBase.h"
#include "platform/object/Ref.h"
#include "scene/services/GhostCheck.h"
#include "ui/windows/WindowParams.h"

namespace engine {
class GameObject;
class JsonData;
class Sprite;
}  // namespace engine

namespace vh {

class GhostManager : public Singleton<GhostManager>,
                     public IManagerBase,
                     public FollowBase,
                     public GhostCheck::IGhostService {
 public:
  static constexpr std::int32_t FoundMarkNum = 100;
  static constexpr const char* AssetsGroupName = "ui_global";
  static constexpr const char* WindowGroupName = "global";
  static constexpr const char* kFoundWindowName = "GhostUnlockWindow";

  enum class GhostProductType : std::int32_t {
    Normal = 0,
    Coin = 1,
    Steamina = 2,
    AdCard = 3,
    YellowMoon = 4,
    RedMoon = 5,
    PurpleMoon = 6,
    Cloth = 7,
  };

  // Reads table Ghost and sheets Table/GhostQuality and Table/SceneGhost.
  void Initial() override;
  void Release() override {}

  bool TablesLoaded() const { return mTablesLoaded; }
  const engine::JsonData* GhostTable() const { return mGhostTable; }
  const engine::JsonData* GhostQuality() const { return mGhostQuality; }
  const engine::JsonData* SceneGhost() const { return mSceneGhost; }

  // One rule for every reader: found is a progress above FoundMarkNum (a find stores at least
  // FoundMarkNum + 1, the first tip being free).
  static bool IsFoundProgress(std::int32_t progress) { return progress > FoundMarkNum; }

  bool CheckGhostIdValid(std::string_view id) const;
  bool CheckIsFound(std::string_view ghostid) const;
  bool CheckIsFound(const std::string& ghostId) override { return CheckIsFound(std::string_view(ghostId)); }
  bool CheckIsFound(const char* ghostId) { return CheckIsFound(std::string_view(ghostId)); }
  // Progress entries that count as found.
  std::int32_t GetFoundGhostNum() const;
  // Rows of the ghost table.
  std::int32_t GetGhostCount() const;
  // The row of that id, or null.
  const engine::JsonData* GetGhostRow(std::string_view ghostid) const;
  // The row's PackageId as text; empty without a row.
  std::string GetPackageId(std::string_view ghostid) const;
  std::shared_ptr<const engine::Sprite> GetGhostIcon(std::string_view ghostid) const;
  static GhostProductType GetGhostProductType(std::string_view ghostid);
  static std::shared_ptr<const engine::Sprite> GetGhostProductIcon(std::string_view ghostid);
  // Tips bought; counts above FoundMarkNum are ignored.
  void UpdateTipsProgress(const std::string& ghostid, std::int32_t count);

  // Raises the find with func as the close callback of the popup it opens; answers that popup,
  // or null when none opened (an unknown id, or no window for it). func is kept only while the
  // find is raised.
  engine::GameObject* FindGhostByAward(Action func, const std::string& ghostId);
  virtual void PlayFoundEffect(const std::string& ghostId);

  // Raises the find of a ghost not found yet once the value reaches the threshold.
  void OnCheckCountIsEnough(int playerValue, int sheetValue, const std::string& ghostId) override;
  void OnCheckCountIsEnough(std::uint32_t playerValue, std::uint32_t sheetValue, const std::string& ghostId);
  // The goals the main window checks each time it is created: survival and tower entries,
  // yellow and red moons, gold.
  void CheckMainWindowGoals();

  void OnFindGhost(std::string_view ghostId) override;
  void OnWatchAd(FollowWatchAdType type, const SceneInfo* info) override;
  void OnEnterSceneSelector() override;
  void OnLevelUp(std::uint32_t level) override;
  void OnHomeBolckUnlock(HomeBlock* home) override;

 private:
  // The find, raised only while the ghost is not found.
  void RaiseGuarded(const std::string& ghostId);
  void CheckMoonColours();
  void CheckSceneGhosts();

  engine::JsonData* mGhostTable = nullptr;
  engine::JsonData* mGhostQuality = nullptr;
  engine::JsonData* mSceneGhost = nullptr;
  bool mTablesLoaded = false;
  Action mCallback;
  engine::Ref<engine::GameObject> mLastPopup;
};

}  // namespace vh
