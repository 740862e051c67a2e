/*
 * Keeps two slots for each of two advert types, fills them through the subclass's NewAdUnit and
 * shows the advert that has waited longest. A subclass calls Initial and, if it succeeds,
 * StartUpInTwoFrames: the callback hears of the start first, and a frame later the slots are
 * filled and the renewal loop begins. Units report back through the listener methods, which
 * forward most events to the callback as states. A closed or failed advert is replaced on its
 * report, an expired one by the loop.
 */
#include "shell/ads/units/AdUnitManager.h"

#include <charconv>

#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"

namespace vh::ads {
namespace {

using State = vh::AdvertisementManager::ShowAdCallbackState;
// Only these two types and two ids get slots; a third code id in the settings is not used.
constexpr int kAdTypes = 2;
constexpr int kUnitsPerType = 2;

std::string FloatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // std::to_chars writes no terminating zero, so the end of the text comes from result.ptr.
  return std::string(buffer, result.ptr);
}

}  // namespace

bool AdUnitManager::Initial(const std::string& userId, IAdvertiserCallback* cb, const AdvertisementSetting& adSetting) {
  if (!SupportPlatform()) return false;
  mAdCallback = cb;
  mAdSetting = adSetting;
  mUserId = userId;
  return true;
}

engine::Component* AdUnitManager::TaskHost() {
  // The callback hosts the coroutines when it is itself a component; otherwise, or without a
  // callback, the manager does.
  auto* host = dynamic_cast<engine::Component*>(mAdCallback.get());
  return host ? host : this;
}

void AdUnitManager::StartUpInTwoFrames() { engine::StartCoroutine(TaskHost(), StartUpTask(engine::Ref<AdUnitManager>(this))); }

engine::Task AdUnitManager::StartUpTask(engine::Ref<AdUnitManager> self) {
  co_await engine::NextFrame{};
  // The manager may be destroyed during a wait, so the reference is tested after each one.
  if (!self) co_return;
  if (IAdvertiserCallback* callback = self->AdCallback()) callback->OnInitial(true, "");
  co_await engine::NextFrame{};
  if (self) self->BeginUpdateAdUnit();
}

// Rows are appended, so this must run once: a second call would add rows 2 and 3, which the loop
// never visits, and start a second loop.
void AdUnitManager::BeginUpdateAdUnit() {
  for (int type = 0; type < kAdTypes; ++type) {
    std::vector<std::shared_ptr<AdUnitBase>> units;
    for (int id = 0; id < kUnitsPerType; ++id) units.push_back(NewAdUnit(type, id));
    mAdUnitList.push_back(std::move(units));
  }
  engine::StartCoroutine(TaskHost(), RenewalTask(engine::Ref<AdUnitManager>(this)));
}

engine::Task AdUnitManager::RenewalTask(engine::Ref<AdUnitManager> self) {
  // The manager is fetched again after every wait, and the loop ends once it is gone.
  while (AdUnitManager* manager = self.get()) {
    for (int type = 0; type < kAdTypes; ++type) {
      for (int id = 0; id < kUnitsPerType; ++id) {
        std::shared_ptr<AdUnitBase>* slot = manager->Slot(type, id);
        // The advert on show is left alone, so it is not replaced while someone watches it.
        if (!slot || !*slot || *slot == manager->mShowingUnit.lock()) continue;
        AdUnitBase& unit = **slot;
        // A unit still loading has hold time 0, so without an error it does not count as expired.
        if (!unit.HasError() && !(unit.HoldTime() > manager->Expire)) continue;
        engine::Debug::Log("AdUnit " + unit.CodeId() + " expire: " + FloatText(unit.HoldTime()));
        // The reference to the unit must not be used after this call, which may free it.
        manager->RenewAdUnit(&unit);
      }
    }
    engine::Debug::Log(kUpdateAdUnitLog);
    co_await std::make_shared<engine::WaitForSecondsRealtime>(kRenewalInterval);
  }
}

std::string AdUnitManager::GetCodeId(int type, int id) const {
  if (!mAdSetting || id < 0) return {};
  // Type 0 reads the rewarded ids and type 1 the interstitial ids; other types have none. With one
  // rewarded id, (0, 0) returns it and (0, 1) returns an empty string.
  const auto& ids = type == 0 ? mAdSetting->RewardedId : type == 1 ? mAdSetting->InterstitialId : std::nullopt;
  if (!ids || static_cast<std::size_t>(id) >= ids->size()) return {};
  return (*ids)[static_cast<std::size_t>(id)];
}

// The pointer leads into the list itself, so the caller can replace the unit. It holds only while
// the rows are not resized.
std::shared_ptr<AdUnitBase>* AdUnitManager::Slot(int type, int id) {
  if (type < 0 || id < 0 || static_cast<std::size_t>(type) >= mAdUnitList.size()) return nullptr;
  auto& units = mAdUnitList[static_cast<std::size_t>(type)];
  return static_cast<std::size_t>(id) < units.size() ? &units[static_cast<std::size_t>(id)] : nullptr;
}

std::shared_ptr<AdUnitBase> AdUnitManager::GetAvailableAdUnit(int type) const {
  if (type < 0 || static_cast<std::size_t>(type) >= mAdUnitList.size()) return nullptr;
  std::shared_ptr<AdUnitBase> chosen;
  for (const auto& unit : mAdUnitList[static_cast<std::size_t>(type)]) {
    if (!unit || !unit->IsReady()) continue;
    // The longest held advert is used first, as it is nearest to expiring: of 30 and 50 seconds,
    // the 50 wins. On a tie the lower id stays.
    if (!chosen || chosen->HoldTime() < unit->HoldTime()) chosen = unit;
  }
  return chosen;
}

bool AdUnitManager::IsReady(int adType) { return GetAvailableAdUnit(adType) != nullptr; }

bool AdUnitManager::ShowAD(int adType) {
  std::shared_ptr<AdUnitBase> unit = GetAvailableAdUnit(adType);
  if (!unit) {
    engine::Debug::LogError(kAdUnitNullLog);
    return false;
  }
  // A unit that refuses to show stays in its slot and is not marked as showing.
  if (!unit->Show()) return false;
  mShowingUnit = unit;
  return true;
}

void AdUnitManager::ReleaseUnit(std::shared_ptr<AdUnitBase>& slot) {
  if (!slot) return;
  // The slot is emptied and the unit marked dropped before Release runs, so reports raised during
  // Release are ignored and a nested call finds nothing to release twice.
  std::shared_ptr<AdUnitBase> unit = std::move(slot);
  slot = nullptr;
  unit->mDropped = true;
  unit->Release();
}

void AdUnitManager::RenewAdUnit(AdUnitBase* unit) {
  if (!unit) return;
  std::shared_ptr<AdUnitBase>* slot = Slot(unit->Type(), unit->Id());
  // A unit dropped earlier must not throw away the fresh unit now in its slot.
  if (!slot || slot->get() != unit) return;
  // Type and id are copied now because the unit may no longer exist when its successor is made.
  const int type = unit->Type();
  const int id = unit->Id();
  ReleaseUnit(*slot);  // may free the unit
  *slot = NewAdUnit(type, id);
}

void AdUnitManager::Release() {
  // The rows stay and only their slots become empty, so a second call does nothing.
  for (auto& units : mAdUnitList)
    for (auto& slot : units) ReleaseUnit(slot);
}

void AdUnitManager::OnDestroy() { Release(); }

// A unit's reports after its advertiser let go of it are ignored.
bool AdUnitManager::Report(AdUnitBase* unit, State state, const std::string& msg) {
  if (!unit || unit->Dropped()) return false;
  // The result tells whether the unit is still held, not whether a callback heard the report.
  if (IAdvertiserCallback* callback = mAdCallback.get()) callback->OnShowAd(state, "", msg);
  return true;
}

void AdUnitManager::Renew(AdUnitBase* unit) {
  // The mark is cleared first, so the loop no longer takes this unit for the one on show.
  if (mShowingUnit.lock().get() == unit) mShowingUnit.reset();
  RenewAdUnit(unit);
}

void AdUnitManager::OnError(AdUnitBase*, int, const std::string&) {}
void AdUnitManager::OnAdLoad(AdUnitBase* unit) {
  Report(unit, State::Loaded, "");
}
void AdUnitManager::OnAdCached(AdUnitBase*) {}
void AdUnitManager::OnAdShow(AdUnitBase* unit) {
  Report(unit, State::Open, "");
}
void AdUnitManager::OnAdVideoBarClick(AdUnitBase* unit) {
  Report(unit, State::Click, "");
}
void AdUnitManager::OnAdClose(AdUnitBase* unit) {
  // The report may end in code that drops the unit.
  std::shared_ptr<AdUnitBase> keep = unit ? unit->weak_from_this().lock() : nullptr;
  // A unit already dropped renews nothing. If the callback itself replaced the unit, RenewAdUnit
  // finds another one in the slot and leaves it there.
  if (Report(unit, State::Close, "")) Renew(unit);
}
void AdUnitManager::OnVideoComplete(AdUnitBase* unit) {
  Report(unit, State::Given, "");
}
void AdUnitManager::OnVideoError(AdUnitBase* unit) {
  // The report may end in code that drops the unit.
  std::shared_ptr<AdUnitBase> keep = unit ? unit->weak_from_this().lock() : nullptr;
  // A playback error reaches the callback as an ordinary close, with no Given from here, and the
  // unit is replaced.
  if (Report(unit, State::Close, "")) Renew(unit);
}
void AdUnitManager::OnDownloadActive(const std::string& appName, AdUnitBase* unit) {
  Report(unit, State::DownloadActive, appName);
}
void AdUnitManager::OnDownloadPaused(const std::string&, AdUnitBase*) {}
void AdUnitManager::OnDownloadFailed(const std::string& appName, AdUnitBase* unit) {
  Report(unit, State::DownloadFailed, appName);
}
void AdUnitManager::OnDownloadFinished(const std::string& appName, AdUnitBase* unit) {
  Report(unit, State::DownloadFinished, appName);
}
void AdUnitManager::OnInstalled(const std::string& appName, AdUnitBase* unit) {
  Report(unit, State::Installed, appName);
}

}  // namespace vh::ads
