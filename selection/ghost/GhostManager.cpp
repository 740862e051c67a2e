#include "selection/ghost/GhostManager.h"

#include "core/config/TableManager.h"
#include "core/events/GameFollow.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

void GhostManager::Initial() {
  TableManager* tables = TableManager::GetSingleton();
  mGhostTable = tables ? tables->GetTable("Ghost") : nullptr;
  mTablesLoaded = mGhostTable && tables->GetSheet("Table", "GhostQuality") && tables->GetSheet("Table", "SceneGhost");
  if (!mTablesLoaded) engine::Debug::LogError("The ghost tables are missing.");
}

bool GhostManager::CheckGhostIdValid(std::string_view id) const {
  return mGhostTable && mGhostTable->IsObject() && mGhostTable->ContainsKey(id);
}

bool GhostManager::CheckIsFound(std::string_view ghostid) const {
  const PlayerData* record = CurrentRecord();
  if (!record) return false;
  auto found = record->ghostData.find(std::string(ghostid));
  return found != record->ghostData.end() && found->second > FoundMarkNum;
}

std::int32_t GhostManager::GetFoundGhostNum() const {
  const PlayerData* record = CurrentRecord();
  if (!record) return 0;
  std::int32_t count = 0;
  for (const auto& [id, progress] : record->ghostData)
    if (progress >= FoundMarkNum) ++count;
  return count;
}

std::int32_t GhostManager::GetGhostCount() const {
  return mGhostTable && mGhostTable->IsObject() ? static_cast<std::int32_t>(mGhostTable->Count()) : 0;
}

engine::GameObject* GhostManager::FindGhostByAward(Action func, const std::string& ghostId) {
  mCallback = std::move(func);
  mLastPopup = nullptr;
  struct ClearCallback {
    GhostManager* self;
    ~ClearCallback() { self->mCallback = {}; }
  } clear{this};
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnFindGhost(ghostId);
  return mLastPopup.get();
}

void GhostManager::PlayFoundEffect(const std::string& ghostId) {
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->TopWindowStack() : nullptr;
  if (!stack) return;
  WindowParams params{ghostId, mCallback ? std::any(mCallback) : std::any()};
  mLastPopup = stack->CreateWindow(kFoundWindowName, WindowGroupName, params);
}

void GhostManager::OnFindGhost(std::string_view ghostId) {
  if (!CheckGhostIdValid(ghostId)) return;
  const std::string id(ghostId);
  PlayFoundEffect(id);
  if (CheckIsFound(id)) return;
  if (PlayerData* record = CurrentRecord()) record->SaveTipProgress(id, FoundMarkNum);
}

}  // namespace vh
