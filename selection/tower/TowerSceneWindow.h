#pragma once
// The climbing tower's window: asks the server for the tower event at every opening; before or
// after the event it resets the climb to floor 1; during it, finished floors raise the current
// floor and grant their packages, and the floors are listed top first with the current one
// enterable (its stamina paid only for a switch that started). Shares the entry windows' input
// delay, fade and close; has no start button, level requirement or rank cache.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "scene/data/RelationInfo.h"
#include "selection/entry/EntryWindow.h"
#include "selection/tower/TowerClimb.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/views/InitOnStart.h"
#include "ui/views/LoopScrollRect.h"

namespace engine {
class Transform;
}

namespace vh {

struct TowerFloorTemplate;

class TowerSceneWindow : public EntryWindow {
 public:
  static constexpr const char* kWindowName = "TowerSceneWindow";
  static constexpr const char* kUIGroup = "towerscene";
  // The list's cell template, which also names the cells' pool.
  static constexpr const char* kCellTemplateName = "TowerListItem";

  engine::Ref<engine::GameObject> ProducePage;
  engine::Ref<engine::GameObject> TowerPage;
  engine::Ref<engine::GameObject> NetFailedPage;
  engine::Ref<LanguageTextBox> DescriptionText;
  engine::Ref<LoopScrollRect> TowerList;
  engine::Ref<engine::GameObject> TowerListContent;
  engine::Ref<InitOnStart> initOnStart;
  engine::AssetRef<engine::DataAsset> towerFloorTemplate;

  // Positions: 0 int scene id of the tower's main scene, 1 Action onBack (may be empty).
  bool OnCreated(const WindowParams& param) override;

  using PeriodHandler = std::function<void()>;
  // The server's tower period into mUtcNow/mUtcStart/mUtcEnd (all 0 after a failure), then
  // callback. Dropped, without a callback, while this window's request still runs.
  engine::Task GetTowerRefreshInfoFromSvr(PeriodHandler callback);
  void InitListItem(engine::Transform* cell, int index);
  void CheckEnterScene(std::uint32_t floor);
  std::uint32_t GetPackageId(std::uint32_t floor) const;

  bool RankRefreshInfoWaitForSvr() const { return mWaitingForServer; }

 protected:
  float PlayCloseFade() override;
  void EnterScene(const SceneInfoPtr& info) override;

 private:
  // The current player's records; null without a player.
  std::optional<TowerClimb> Climb() const;
  SceneData* TowerRecord() const;
  const TowerFloorTemplate* Floors() const;
  void ShowPeriod();
  void ShowPage(engine::GameObject* page);
  void EnterFloor(std::uint32_t floor);
  void DeleteCellPool();

  int mSceneId = 0;
  SceneInfoPtr mSceneInfo;
  std::optional<RelationInfo> mRelation;
  std::int64_t mUtcNow = 0;
  std::int64_t mUtcStart = 0;
  std::int64_t mUtcEnd = 0;
  bool mWaitingForServer = false;
  std::uint32_t mPendingFloor = 0;
};

}  // namespace vh
