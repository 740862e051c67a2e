/*
 * Reads the ghost tables, answers queries on rows and on the player's progress, and turns game
 * events into finds. The event handlers hold a player value against a goal and send a goal that is
 * met through RaiseGuarded to the GameFollow hub. The find comes back as OnFindGhost, which opens
 * the popup through PlayFoundEffect and then books the progress that CheckIsFound reads. Initial
 * has to run first: until then the table pointers are null and no id is valid.
 */
#include "selection/ghost/GhostManager.h"

#include "core/config/GameSetting.h"
#include "core/config/TableManager.h"
#include "core/events/GameFollow.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "player/data/BagManager.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "selection/ghost/GhostSettingValue.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

namespace {

constexpr const char* kWatchAdCounter = "OnWatchAd";
constexpr const char* kSurvivalRecord = "survivalmode";
constexpr const char* kTowerRecord = "towermode";

// Accepts a cell stored as text or as a whole number, so 8 and "8" both give "8"; other kinds of
// value give an empty string.
std::string TextOf(const engine::JsonData& value) {
  if (value.IsString()) return value.GetString();
  if (value.IsInteger()) return std::to_string(value.GetLong());
  return {};
}

}  // namespace

void GhostManager::Initial() {
  TableManager* tables = TableManager::GetSingleton();
  mGhostQuality = tables ? tables->GetSheet("Table", "GhostQuality") : nullptr;
  mGhostTable = tables ? tables->GetTable("Ghost") : nullptr;
  mSceneGhost = tables ? tables->GetSheet("Table", "SceneGhost") : nullptr;
  // The flag only reports the result. The methods below test the pointer they use, so a missing
  // SceneGhost sheet stops the scene check but not the row queries.
  mTablesLoaded = mGhostTable && mGhostQuality && mSceneGhost;
  if (!mTablesLoaded) engine::Debug::LogError("The ghost tables are missing.");
}

bool GhostManager::CheckGhostIdValid(std::string_view id) const { return GetGhostRow(id) != nullptr; }

const engine::JsonData* GhostManager::GetGhostRow(std::string_view ghostid) const {
  return mGhostTable && mGhostTable->IsObject() ? mGhostTable->Find(ghostid) : nullptr;
}

bool GhostManager::CheckIsFound(std::string_view ghostid) const {
  const PlayerData* record = CurrentRecord();
  if (!record) return false;
  auto found = record->ghostData.find(std::string(ghostid));
  return found != record->ghostData.end() && IsFoundProgress(found->second);
}

std::int32_t GhostManager::GetFoundGhostNum() const {
  const PlayerData* record = CurrentRecord();
  if (!record) return 0;
  std::int32_t count = 0;
  // Counts by progress alone; the ids are not looked up in the ghost table.
  for (const auto& [id, progress] : record->ghostData)
    if (IsFoundProgress(progress)) ++count;
  return count;
}

std::int32_t GhostManager::GetGhostCount() const {
  return mGhostTable && mGhostTable->IsObject() ? static_cast<std::int32_t>(mGhostTable->Count()) : 0;
}

std::string GhostManager::GetPackageId(std::string_view ghostid) const {
  const engine::JsonData* row = GetGhostRow(ghostid);
  const engine::JsonData* package = row ? row->Find("PackageId") : nullptr;
  return package ? TextOf(*package) : std::string();
}

std::shared_ptr<const engine::Sprite> GhostManager::GetGhostIcon(std::string_view ghostid) const {
  const engine::JsonData* row = GetGhostRow(ghostid);
  const engine::JsonData* icon = row ? row->Find("IconRes") : nullptr;
  if (!icon || !icon->IsString()) return nullptr;
  return UIUtility::CreateSpriteByRawGroup(icon->GetString(), AssetsGroupName);
}

// The ids are compared as text, so the match has to be exact: "8" is a Coin, "08" is Normal.
GhostManager::GhostProductType GhostManager::GetGhostProductType(std::string_view ghostid) {
  for (std::string_view coin : {"6", "8", "25", "27"})
    if (ghostid == coin) return GhostProductType::Coin;
  return GhostProductType::Normal;
}

std::shared_ptr<const engine::Sprite> GhostManager::GetGhostProductIcon(std::string_view ghostid) {
  std::uint32_t item = 0;
  switch (GetGhostProductType(ghostid)) {
    case GhostProductType::Coin: item = 10000001; break;
    case GhostProductType::Steamina: item = 10000002; break;
    case GhostProductType::AdCard: item = 10000003; break;
    default: return nullptr;
  }
  BagManager* bag = BagManager::GetSingleton();
  return bag ? bag->GetItemTypeIconById(item) : nullptr;
}

void GhostManager::UpdateTipsProgress(const std::string& ghostid, std::int32_t count) {
  if (count > FoundMarkNum) return;
  if (PlayerData* record = CurrentRecord()) record->SaveTipProgress(ghostid, count);
}

// The hub event carries only the id, so func travels in mCallback and the popup comes back in
// mLastPopup, both handled by PlayFoundEffect. This relies on the hub calling OnFindGhost before
// its own call returns.
engine::GameObject* GhostManager::FindGhostByAward(Action func, const std::string& ghostId) {
  mCallback = std::move(func);
  // Cleared first, so that a find that opens nothing answers null and not the popup of an earlier
  // find.
  mLastPopup = nullptr;
  // The destructor drops the callback on every way out, an exception included; otherwise the next
  // find raised by an event would hand func to its own popup.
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
  // The popup comes before the found test, so a repeated find still shows it. The test then keeps
  // FoundMarkNum from being booked a second time.
  PlayFoundEffect(id);
  if (CheckIsFound(id)) return;
  if (PlayerData* record = CurrentRecord()) record->SaveTipProgress(id, FoundMarkNum);
}

void GhostManager::RaiseGuarded(const std::string& ghostId) {
  // A goal once reached stays reached, so without this test each later check would open the popup
  // again.
  if (CheckIsFound(ghostId)) return;
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnFindGhost(ghostId);
}

void GhostManager::OnCheckCountIsEnough(int playerValue, int sheetValue, const std::string& ghostId) {
  if (playerValue >= sheetValue) RaiseGuarded(ghostId);
}

// Unsigned twin for levels. Comparing a signed with an unsigned value would turn -1 into
// 4294967295 and meet nearly any goal.
void GhostManager::OnCheckCountIsEnough(std::uint32_t playerValue, std::uint32_t sheetValue, const std::string& ghostId) {
  if (playerValue >= sheetValue) RaiseGuarded(ghostId);
}

// Raises a colour's ghost once the player holds as many moons of that colour as the sheet has in
// total. Only the first entry of each setting list is used, as the ghost id, and the empty test
// guards that read.
void GhostManager::CheckMoonColours() {
  const GameSetting* setting = GameSetting::GetSingleton();
  PlayerData* record = CurrentRecord();
  if (!setting || !record) return;
  const std::pair<MoonSceneType, const std::vector<std::string>*> colours[] = {
      {MoonSceneType::MST_Yellow, &setting->NormalSceneCompletedGhost()},
      {MoonSceneType::MST_Red, &setting->SecondSceneCompletedGhost()},
      {MoonSceneType::MST_Blue, &setting->ThirdSceneCompletedGhost()}};
  for (const auto& [colour, ghost] : colours) {
    if (ghost->empty()) continue;
    const std::int32_t sheetMoons = record->GetSheetMoonCount(colour);
    // A colour without an enabled scene has nothing to complete.
    if (sheetMoons <= 0) continue;
    if (record->GetPlayerMoonCount(colour) >= sheetMoons) RaiseGuarded((*ghost)[0]);
  }
}

// Each entry of the sheet maps a scene name, its key, to a ghost id, its value. A name without a
// scene row is logged and skipped, and a scene the player has no record of is skipped silently, so
// one bad entry does not stop the rest.
void GhostManager::CheckSceneGhosts() {
  SceneManager* scenes = SceneManager::GetSingleton();
  PlayerData* record = CurrentRecord();
  if (!mSceneGhost || !mSceneGhost->IsObject() || !scenes || !record) return;
  for (std::size_t i = 0; i < mSceneGhost->Count(); ++i) {
    const std::string& sceneName = mSceneGhost->KeyAt(i);
    SceneManager::SceneInfoPtr row = scenes->GetSceneInfo(sceneName);
    if (!row) {
      engine::Debug::LogWarning("SceneGhost names a scene without a row: " + sceneName);
      continue;
    }
    SceneData* scene = record->GetScene(sceneName);
    if (!scene) continue;
    const std::string ghostId = TextOf(mSceneGhost->At(i));
    // The level has to equal the row's maximum: with a maximum of 5, level 4 raises nothing and
    // level 5 raises the find.
    if (scene->GetMoonLevel() == row->GetMoonMaxLevel()) RaiseGuarded(ghostId);
  }
}

void GhostManager::OnEnterSceneSelector() {
  CheckMoonColours();
  CheckSceneGhosts();
}

void GhostManager::OnLevelUp(std::uint32_t level) {
  const GameSetting* setting = GameSetting::GetSingleton();
  if (!setting) return;
  // One setting list holds two goals, read at idIndex 0 and 2. Both are tried on each level-up,
  // and a goal that cannot be used is skipped without stopping the other.
  for (std::size_t idIndex : {std::size_t{0}, std::size_t{2}}) {
    std::optional<GhostGoal> goal = ReadGhostGoal(setting->PlayerLevelUnLockGhost(), "PlayerLevelUnLockGhost", idIndex);
    if (!goal) continue;
    // Has to come before the cast below, which would wrap: 4294967296 would become 0, a level
    // every player has reached.
    if (goal->threshold < 0 || goal->threshold > UINT32_MAX) {
      engine::Debug::LogError("Ghost setting PlayerLevelUnLockGhost has a level out of range: " +
                              std::to_string(goal->threshold));
      continue;
    }
    OnCheckCountIsEnough(level, static_cast<std::uint32_t>(goal->threshold), goal->ghostId);
  }
}

// The block passed in is not used; the goal is held against the number of entries in homeBlockMap
// at the time of the call.
void GhostManager::OnHomeBolckUnlock(HomeBlock*) {
  const GameSetting* setting = GameSetting::GetSingleton();
  const PlayerData* record = CurrentRecord();
  if (!setting || !record) return;
  std::optional<GhostGoal> goal = ReadGhostGoal(setting->UnLockBlockGhost(), "UnLockBlockGhost");
  if (goal && static_cast<std::int64_t>(record->homeBlockMap.size()) >= goal->threshold) RaiseGuarded(goal->ghostId);
}

// Neither the advert type nor the scene matters here. The count comes from the player's
// achievement data, so the result depends on what that counter holds when the event arrives.
void GhostManager::OnWatchAd(FollowWatchAdType, const SceneInfo*) {
  const GameSetting* setting = GameSetting::GetSingleton();
  const Player* player = CurrentPlayer();
  if (!setting || !player) return;
  std::optional<GhostGoal> goal = ReadGhostGoal(setting->GhostWhenAdEnough(), "GhostWhenAdEnough");
  if (!goal) return;
  std::int64_t watched = 0;
  const engine::JsonData* data = player->AchievementData();
  // A missing counter leaves watched at 0, the state of a player without adverts. A counter that
  // is present but is not text holding a whole number is logged and ends the check, so no find
  // rests on a bad value.
  if (const engine::JsonData* counter = data && data->IsObject() ? data->Find(kWatchAdCounter) : nullptr) {
    std::optional<std::int64_t> value = counter->IsString() ? ParseWhole(counter->GetString()) : std::nullopt;
    if (!value) {
      engine::Debug::LogError(std::string("The achievement counter ") + kWatchAdCounter + " is not a number.");
      return;
    }
    watched = *value;
  }
  if (watched >= goal->threshold) RaiseGuarded(goal->ghostId);
}

// The five goals are checked one after another and independently, so one call can raise several
// finds. A goal that ReadGhostGoal cannot supply is passed over.
void GhostManager::CheckMainWindowGoals() {
  const GameSetting* setting = GameSetting::GetSingleton();
  PlayerData* record = CurrentRecord();
  if (!setting || !record) return;
  auto check = [this](std::int64_t value, const std::vector<std::string>& list, const char* name) {
    std::optional<GhostGoal> goal = ReadGhostGoal(list, name);
    if (goal && value >= goal->threshold) RaiseGuarded(goal->ghostId);
  };
  // The two modes keep their entry count in a scene record under a fixed name; a null record
  // counts as 0 entries.
  auto enters = [record](const char* sceneName) -> std::int64_t {
    SceneData* scene = record->GetOrNewScene(sceneName);
    return scene ? scene->enter : 0;
  };
  check(enters(kSurvivalRecord), setting->GhostSurvivalGoal(), "GhostSurvivalGoal");
  check(enters(kTowerRecord), setting->GhostTowerGoal(), "GhostTowerGoal");
  // The goal here is a threshold from the settings, whereas CheckMoonColours uses the sheet's
  // total, so the same colour can lead to a find in both places.
  check(record->GetPlayerMoonCount(MoonSceneType::MST_Yellow), setting->GhostYellowMoon(), "GhostYellowMoon");
  check(record->GetPlayerMoonCount(MoonSceneType::MST_Red), setting->GhostRedMoon(), "GhostRedMoon");
  check(record->gold, setting->GhostGoldFree(), "GhostGoldFree");
}

}  // namespace vh
