// The main window's daily checks, the new-player dot and the stored day.
#include <charconv>
#include <optional>

#include "core/config/GameSetting.h"
#include "core/events/ResChangeLocation.h"
#include "core/switch/ServiceProvider.h"
#include "core/time/DateTimeUtil.h"
#include "core/time/DayKey.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "player/award/IAwardPipeline.h"
#include "player/data/BagManager.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "selection/ghost/GhostManager.h"
#include "shell/mainwindow/MainWindow.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

// Accepts an entry only when the whole text is a decimal integer: "12" gives 12, while "12a", "
// 12", an empty string, a value too large for long long or an index past the end gives nullopt.
std::optional<long long> NumberAt(const std::vector<std::string>& list, std::size_t index) {
  if (index >= list.size()) return std::nullopt;
  long long value = 0;
  const std::string& text = list[index];
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Runs the checks in a fixed order, reading the day once at the start. The ghost goals and the
// sign-in entry come first, so they are also brought up to date when the tower branch returns
// early.
void MainWindow::CheckNeedShowStatus(int sceneId, bool isNewPlayer) {
  PlayerData* record = CurrentRecord();
  if (!record) {
    engine::Debug::LogError("MainWindow: no player record for the daily checks");
    return;
  }
  CollectGhost();
  const std::string today = DayKey::Today();
  if (PerDaySign) PerDaySign->SetActive(record->CheckSignStatus());
  const SceneManager* scenes = SceneManager::GetSingleton();
  // On this path the tower window takes over: the super gift, both stored keys and the advert card
  // are left as they were.
  if (record->lastSceneOpen && scenes && scenes->GetSceneType(sceneId) == SceneInfo::ProtoType::PT_ClampingTower) {
    WindowManager* windows = WindowManager::GetSingleton();
    if (vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr)
      stack->CreateWindow("TowerSceneWindow", "towerscene", {sceneId, std::any()});
    return;
  }
  // The day is stored whether or not GrantSuperGift gave anything, so a second call on the same
  // day does not try again. A new player gets no gift and only the login time is stored, which
  // leaves the day key unmarked by this branch.
  if (!isNewPlayer && !DayKey::IsToday(engine::PlayerPrefs::GetString(kCheckSameDayKey))) {
    GrantSuperGift();
    engine::PlayerPrefs::SetString(kCheckSameDayKey, today);
    engine::PlayerPrefs::SetString(kLastLoginTimeKey, std::to_string(record->lastLoginTime));
  } else if (isNewPlayer) {
    engine::PlayerPrefs::SetString(kLastLoginTimeKey, std::to_string(record->lastLoginTime));
  }
  if (AdCard) AdCard->SetActive(!record->infiniteAdTicket);
}

void MainWindow::CollectGhost() {
  if (GhostManager* ghosts = GhostManager::GetSingleton()) ghosts->CheckMainWindowGoals();
}

// The gift's gold is booked through the award pipeline, which raises the gold change itself.
void MainWindow::GrantSuperGift() {
  const GameSetting* setting = GameSetting::GetSingleton();
  BagManager* bag = BagManager::GetSingleton();
  if (!setting || !bag) return;
  // The entries are read by position, and the count at index 1 is not used: a list of 5, 1, 20,
  // 300 means item 5, 20 stamina and 300 gold.
  const std::vector<std::string>& gift = setting->SuperGiftItemId();
  const std::optional<long long> itemId = NumberAt(gift, 0), stamina = NumberAt(gift, 2), gold = NumberAt(gift, 3);
  if (!itemId || !stamina || !gold) {
    engine::Debug::LogError("MainWindow: SuperGiftItemId needs [item id, count, stamina, gold]; no super gift");
    return;
  }
  const auto item = static_cast<std::uint32_t>(*itemId);
  // Two of the item are needed but one is taken, so the last one is never spent here: a player
  // holding 3 gets the gift on two days and then stays at 1.
  if (bag->GetItemCount(item) < 2) return;
  IAwardPipeline* awards = ServiceProvider<IAwardPipeline>::Get();
  if (!awards) {
    engine::Debug::LogError("MainWindow: no award pipeline for the super gift");
    return;
  }
  AwardPackage package;
  package.Add(BagManager::FixedItemId_Stamina, static_cast<std::int32_t>(*stamina));
  package.Add(BagManager::FixedItemId_Gold, static_cast<std::int32_t>(*gold));
  // The package is moved into the pipeline, so it must not be read after this call.
  awards->ShowAndAddAwardToPlayerDataByClass(std::move(package), ResChangeLocation::SuperGift);
  if (!bag->AddItem(item, -1)) engine::Debug::LogError("MainWindow: the super gift item was not taken from the bag");
}

void MainWindow::CheckNewPlayerShowStatus() {
  const GameSetting* setting = GameSetting::GetSingleton();
  BagManager* bag = BagManager::GetSingleton();
  if (!setting || !bag) return;
  const std::vector<std::string>& offer = setting->NewPlayerGift();
  const std::optional<long long> itemId = NumberAt(offer, 0), waiting = NumberAt(offer, 1), endCount = NumberAt(offer, 2);
  if (!itemId || !waiting || !endCount) {
    engine::Debug::LogError("MainWindow: NewPlayerGift needs [item id, waiting seconds, count]");
    return;
  }
  // Once the bag holds the configured count the offer is over, so both the gift and its dot are
  // hidden and no wait is started.
  if (bag->GetItemCount(static_cast<std::uint32_t>(*itemId)) >= *endCount) {
    if (NewPlayerGift) NewPlayerGift->SetActive(false);
    if (NewPlayerGiftDot) NewPlayerGiftDot->SetActive(false);
    return;
  }
  const std::string stored = engine::PlayerPrefs::GetString(kNewPlayerGiftKey, "0");
  long long since = 0;
  std::from_chars(stored.data(), stored.data() + stored.size(), since);
  // With a waiting time of 3600 and a difference of 1000, 2600 seconds remain and the dot stays
  // hidden for that long; at a difference of 3600 or more it shows at once. A stored "0", which is
  // also the default for a missing key, shows it whatever the remainder is.
  const long long remaining = *waiting - DateTimeUtil::GetDValueDestineTime(since);
  if (stored == "0" || remaining <= 0) {
    if (NewPlayerGiftDot) NewPlayerGiftDot->SetActive(true);
    return;
  }
  if (NewPlayerGiftDot) NewPlayerGiftDot->SetActive(false);
  // An earlier wait is stopped before the new one starts; otherwise repeated calls would leave
  // several running, and an older one could show the dot on its own schedule.
  engine::StopCoroutine(mTempCourtine);
  mTempCourtine = engine::StartCoroutine(this, WaitAndShowNewPlayerDot(static_cast<float>(remaining)));
}

engine::Task MainWindow::WaitAndShowNewPlayerDot(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (NewPlayerGiftDot) NewPlayerGiftDot->SetActive(true);
}

void MainWindow::PopAutoCoinWindow() {
  PlayerData* record = CurrentRecord();
  // A positive time is kept, so opening the window again does not restart the clock.
  if (record && record->getAutoCoinTime <= 0) record->SetAutoCoinTime(DateTimeUtil::GetTimeStamp());
}

void MainWindow::SaveData(const std::string& day) { engine::StartCoroutine(this, SaveDataTask(day)); }

// The day is taken by value because the task outlives the call that started it: the coroutine
// keeps its own copy across the two frames, where a reference could dangle.
engine::Task MainWindow::SaveDataTask(std::string day) {
  co_await engine::WaitFrames{2};
  engine::PlayerPrefs::SetString(kCheckSameDayKey, day);
  engine::PlayerPrefs::Save();
}

}  // namespace vh
