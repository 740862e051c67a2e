/*
 * Moves the current player's record between memory, save file and game server. Startup starts
 * three endless tasks: a stamina tick, a save check each frame and an upload. SaveStep hands
 * changed data to a background writer, clears the dirty marks and asks for an upload;
 * TakeSaveOutcomes later learns how each write ended, and UploadData waits for the queued saves
 * before it sends. Payment deliveries that arrive between LoadPlayerData and Startup are held.
 * Pause, destruction and log-out save at once and wait for the writer.
 */
#include "player/myself/Myself.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/config/ConfigManager.h"
#include "core/config/GameSetting.h"
#include "core/events/ActionDispatcher.h"
#include "core/events/GameFollow.h"
#include "core/net/GameServer.h"
#include "core/startup/GlobalObjects.h"
#include "core/storage/IPersistent.h"
#include "core/time/DateTimeUtil.h"
#include "platform/data/StringFormat.h"
#include "platform/io/BackgroundWriter.h"
#include "platform/log/Debug.h"
#include "platform/loop/Time.h"
#include "platform/object/Ref.h"
#include "player/data/CurrentPlayer.h"
#include "player/legacy/LegacyPlayerData.h"
#include "player/pay/IStoreBridge.h"
#include "player/pay/PayGoods.h"
#include "player/pay/PayGoodsBooking.h"
#include "player/pay/PayTable.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

constexpr const char* kUpdateIntervalKey = "UpdateInterval";
constexpr const char* kDefaultUpdateInterval = "4";

const char* Mark(bool marked) { return marked ? "True" : "False"; }

float StaminaMax() {
  const GameSetting* setting = GameSetting::GetSingleton();
  return setting ? static_cast<float>(setting->StaminaMax()) : 0.0f;
}

// Stamina per minute: the setting is stamina per hour.
float StaminaPerMinute() {
  // A setting of 30 an hour gives 0.5 a minute. Without settings the rate is 0.
  const GameSetting* setting = GameSetting::GetSingleton();
  return setting ? setting->StaminaRecover() / 60.0f : 0.0f;
}

}  // namespace

Myself::Myself() : mLoader(*this, this) {}

void Myself::Awake() { SetCurrentPlayer(this, this); }

void Myself::OnDestroy() {
  // The record's last changes reach its file before the player goes.
  SaveStep(false);
  // SaveStep only queues the text; this waits for the writer.
  FlushSaves();
  StopTasks();
  if (GlobalObjects* global = GlobalObjects::GetSingleton()) global->UnregisterApplicationEvent(this);
}

std::shared_ptr<engine::WaitObject> Myself::LoadPlayerData(const ServerVerData* summary, IPersistent* store) {
  // Reset before the loader starts: OnLoaded can raise this flag but never lowers it, so a value
  // left by an earlier account would stay.
  mNeedUploadData = false;
  mUploadBlocked = false;
  mLegacyStore = nullptr;
  mLoading = true;
  return mLoader.Start(summary, store, [this, store](const PlayerLoader::Outcome& outcome) { OnLoaded(store, outcome); });
}

void Myself::OnLoaded(IPersistent* store, const PlayerLoader::Outcome& outcome) {
  if (outcome.requestUpload) mNeedUploadData = true;
  mUploadBlocked = outcome.blockUpload;
  // Kept until TakeSaveOutcomes sees a successful write, so a failed one leaves the legacy data in
  // place.
  mLegacyStore = outcome.clearLegacyAfterSave ? store : nullptr;
}

void Myself::Startup() {
  Online = false;
  StopTasks();
  mStaminaTask = engine::StartCoroutine(this, UpdateStamina());
  mSaveTask = engine::StartCoroutine(this, SaveDirty());
  mUploadTask = engine::StartCoroutine(this, UploadData());
  if (GlobalObjects* global = GlobalObjects::GetSingleton()) {
    // Taken off first, so a repeated call does not register the player twice.
    global->UnregisterApplicationEvent(this);
    global->RegisterApplicationEvent(this);
  }
  UpdateOutlineStamina();
  mLoading = false;
  // The login readies the record right after Startup; what waited is booked the frame after.
  if (!mHeldDeliveries.empty() || mHeldRestoreList) engine::StartCoroutine(this, BookHeldDeliveries());
}

engine::Task Myself::BookHeldDeliveries() {
  co_await engine::NextFrame{};
  // A new load may have begun, or the record may have gone, during the frame. The held items then
  // stay for the next Startup.
  if (!BooksDeliveries()) co_return;
  // Moved out before booking, so a delivery held during the loop lands in the member and not in
  // the vector being walked.
  std::vector<std::string> held = std::move(mHeldDeliveries);
  mHeldDeliveries.clear();
  for (const std::string& productId : held) {
    engine::Debug::Log("Booking a held delivery: " + productId);
    static_cast<void>(BookPayGoods(productId, *this));
  }
  if (mHeldRestoreList) {
    std::vector<std::string> restored = std::move(*mHeldRestoreList);
    mHeldRestoreList.reset();
    CancelSubscriptions(restored);
  }
}

void Myself::OnPaySuccess(const std::string& productId) {
  if (!BooksDeliveries()) {
    engine::Debug::LogWarning("No record is in play: the delivery of " + productId + " is held.");
    mHeldDeliveries.push_back(productId);
    return;
  }
  static_cast<void>(BookPayGoods(productId, *this));
}

void Myself::OnPayFail(std::int64_t originalErrorCode) {
  engine::Debug::LogError("pay error(delay):" + std::to_string(originalErrorCode));
}

void Myself::OnCancelSubscribe(const std::vector<std::string>& productIds) {
  if (!BooksDeliveries()) {
    mHeldRestoreList = productIds;
    return;
  }
  CancelSubscriptions(productIds);
}

// Collects the subscriptions of the pay table and strikes out those the store reported; the rest
// count as cancelled. With A and B in the table and A reported, B is left. An empty report leaves
// them all. Only kSubscriptionProductId has an effect here: double experience is switched off.
void Myself::CancelSubscriptions(const std::vector<std::string>& productIds) {
  std::vector<std::string> subscriptions;
  std::string line = "template table: ";
  if (const engine::JsonData* sheet = PayTable::Sheet()) {
    for (std::size_t i = 0; i < sheet->Count(); ++i) {
      const engine::JsonData& row = sheet->At(i);
      if (PayTable::RowType(&row) != kPayTypeSubscription) continue;
      const std::string productId = PayTable::Column(row, kPayProductIdColumn);
      // Rows may share a product id; taking it once keeps the logged count one per product.
      if (std::find(subscriptions.begin(), subscriptions.end(), productId) != subscriptions.end()) continue;
      subscriptions.push_back(productId);
      line += productId + ",";
    }
  }
  engine::Debug::Log(line);
  std::string reported = "sdk subscribe: ";
  for (const std::string& productId : productIds) {
    reported += productId + ",";
    std::erase(subscriptions, productId);
  }
  engine::Debug::Log(reported);
  engine::Debug::Log("Cancel Subscribe count: " + std::to_string(subscriptions.size()));
  vh::PlayerData* record = PlayerData();
  for (const std::string& productId : subscriptions) {
    if (productId != kSubscriptionProductId) continue;
    engine::Debug::Log("cancel sub1pass.");
    if (record) record->SetDoubleExp(false);
  }
}

const PayProductInfo* Myself::GetProductItem(const std::string& productId) const {
  IStoreBridge* store = IStoreBridge::Current();
  // An unmapped store id translates to empty: an empty id would match it.
  if (!store || productId.empty()) return nullptr;
  for (const PayProductInfo& product : store->GetProductInfoList())
    if (PayTable::GetProductId(product.PayId()) == productId) return &product;
  return nullptr;
}

void Myself::StopTasks() {
  // The handles are visited by address, so that the reset reaches the members themselves.
  for (engine::TaskHandle* task : {&mStaminaTask, &mSaveTask, &mUploadTask}) {
    engine::StopCoroutine(*task);
    *task = {};
  }
}

void Myself::LeaveAccount() {
  // Saving comes first, while PlayerData still gives this account's record; Player::LeaveAccount
  // below lets go of it.
  SaveStep(false);
  FlushSaves();
  // A write still under way after the wait is no longer this player's business.
  mQueuedSaves.clear();
  StopTasks();
  mLoader.Stop();
  if (GlobalObjects* global = GlobalObjects::GetSingleton()) global->UnregisterApplicationEvent(this);
  Online = false;
  mNeedUploadData = false;
  mUploadBlocked = false;
  mLegacyStore = nullptr;
  Player::LeaveAccount();
  if (GameServer* server = GameServer::GetSingleton()) server->Logout();
}

void Myself::Logout() { LeaveAccount(); }

// The loop has no end of its own; StopTasks ends it.
engine::Task Myself::SaveDirty() {
  co_await engine::NextFrame{};
  for (;;) {
    SavePlayerData();
    co_await engine::NextFrame{};
  }
}

void Myself::SavePlayerData() { SaveStep(true); }

void Myself::SaveStep(bool waitAfterFailure) {
  vh::PlayerData* record = PlayerData();
  engine::JsonData* achievements = AchievementData();
  if (!record || !achievements) return;
  const bool recordMarked = record->IsDirty();
  const bool achievementsMarked = achievements->IsDirty();
  if (!recordMarked && !achievementsMarked) return;
  // Returning before the marks are touched keeps them set, so the first step after the hold still
  // writes the changes.
  if (SavesHeld()) {
    // A completion without its award is never written; the frame-stepped save stays quiet.
    if (!waitAfterFailure) engine::Debug::Log(kSavesHeldLog);
    return;
  }
  // Only the frame-stepped save respects the retry time; pause, upload and log-out try at once.
  if (waitAfterFailure && mSaveFailures > 0 && engine::Time::realtimeSinceStartup() < mNextSaveAttempt) return;

  engine::Debug::Log(std::string("Save player data: ") + Mark(recordMarked) + " ach: " + Mark(achievementsMarked));
  // Both are set before Save builds the text, so the file carries them.
  record->SetTimeZone();
  record->UpdateDevice();
  if (!Save()) {
    // Only the achievement object's mark was taken, by the refill.
    SaveFailed({false, achievementsMarked});
    return;
  }
  // Save has just put its entry at the back. The marks were read before that call because building
  // the text can take the achievement mark.
  mQueuedSaves.back().marks = {recordMarked, achievementsMarked};
  // The marks go now: a change made while the file is written is marked afresh, and a failed
  // write puts them back.
  if (record->IsDirty() || achievements->IsDirty()) mNeedUploadData = true;
  record->ClearDirty();
  // The text is dropped; the call is made for its effect on the object's dirty mark.
  if (achievements->IsDirty()) static_cast<void>(achievements->ToJson(false));
}

void Myself::SaveFailed(SaveMarks taken) {
  // The marks are given back, so the next try writes everything again.
  if (vh::PlayerData* record = PlayerData(); record && taken.record) record->Dirty();
  if (engine::JsonData* achievements = AchievementData(); achievements && taken.achievements) achievements->ClearHeldText();
  ++mSaveFailures;
  // The first failure waits 2^0 = 1 s and the sixth 2^5 = 32 s. The seventh gives 64, cut to 60,
  // and the exponent stays at 6 from then on.
  const double wait = std::min(kLongestSaveRetrySeconds, std::ldexp(1.0, std::min(mSaveFailures - 1, 6)));
  mNextSaveAttempt = engine::Time::realtimeSinceStartup() + wait;
  engine::Debug::LogWarning(engine::StringFormat::Format("The player data is not saved; next try in {0} s.", wait));
}

bool Myself::Save() {
  PlayerDataRootCollections* root = DataRoot();
  if (!root) return false;
  // The writer's word comes back through the main-thread queue.
  ActionDispatcher::GetSingleton();
  engine::Ref<Myself> self(this);
  // The writer's callback only posts a task; the queue is read when that task runs. The Ref is
  // resolved there, as the player may be gone by then.
  auto ticket = QueueSaveText(root->ToNetJsonData().ToJson(true), [self] {
    ActionDispatcher::PostTask([self] {
      if (Myself* myself = self.get()) myself->TakeSaveOutcomes();
    });
  });
  if (!ticket) return false;
  // The marks start empty and SaveStep fills them in, so a save asked for directly has none to
  // give back.
  mQueuedSaves.push_back({std::move(ticket), {}});
  return true;
}

// Walks the queue from the oldest save and stops at the first unfinished one. If save 1 took the
// record mark and was replaced, and save 2 took the achievement mark and failed, SaveFailed
// receives both marks.
void Myself::TakeSaveOutcomes() {
  // A save replaced before it was written hands its marks on to the one replacing it.
  SaveMarks carried;
  while (!mQueuedSaves.empty() && mQueuedSaves.front().ticket->Done()) {
    const QueuedSave save = std::move(mQueuedSaves.front());
    mQueuedSaves.pop_front();
    const SaveMarks taken{save.marks.record || carried.record, save.marks.achievements || carried.achievements};
    carried = save.ticket->Superseded() ? taken : SaveMarks{};
    // A replaced save counts neither as a success nor as a failure; its marks live on in carried.
    if (save.ticket->Superseded()) continue;
    const engine::files::WriteOutcome& outcome = save.ticket->Outcome();
    outcome.Tell();
    if (!outcome.written) {
      SaveFailed(taken);
      continue;
    }
    mSaveFailures = 0;
    if (mLegacyStore) {
      ClearLegacyPlayerData(*mLegacyStore);
      mLegacyStore = nullptr;
    }
  }
  // The replacing save may be unfinished. Its entry then takes over the carried marks, which would
  // otherwise be lost when this call returns, and a later failure could not restore them.
  if (!mQueuedSaves.empty()) {
    SaveMarks& next = mQueuedSaves.front().marks;
    next = {next.record || carried.record, next.achievements || carried.achievements};
  }
}

void Myself::FlushSaves() {
  if (mQueuedSaves.empty()) return;
  // The result is not needed: saves still unfinished stay queued, and TakeSaveOutcomes stops at
  // them.
  static_cast<void>(engine::files::BackgroundWriter::Shared().Flush());
  TakeSaveOutcomes();
}

float Myself::UploadInterval() {
  const ConfigManager* config = ConfigManager::GetSingleton();
  const std::string text = config ? config->GetString(kUpdateIntervalKey, kDefaultUpdateInterval) : kDefaultUpdateInterval;
  float seconds = 0.0f;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole text must be a finite number, zero or more: "2.5" is taken, while "4s", "-1" and
  // "inf" give the default.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0.0f)
    return kDefaultUploadIntervalSeconds;
  return seconds;
}

bool Myself::UploadDue() {
  return Online && mNeedUploadData && !mUploadBlocked && DataRoot() && GameServer::GetSingleton();
}

engine::Task Myself::UploadData() {
  // Read once, so a changed setting counts from the next start of the task.
  const float interval = UploadInterval();
  co_await engine::WaitForSeconds{kFirstUploadDelaySeconds};
  for (;;) {
    if (UploadDue()) {
      // What goes out is what the save file holds: a change not yet written is saved first, and
      // the writes under way are waited for.
      if (PlayerData()->IsDirty() || AchievementData()->IsDirty()) SaveStep(false);
      if (!mQueuedSaves.empty()) {
        // The queue empties only through TakeSaveOutcomes, so the upload also waits for saves
        // added meanwhile.
        engine::WaitUntil written([this] { return mQueuedSaves.empty(); });
        co_await written;
      }
    }
    // Asked again because the wait above may span many frames, in which the login, the data or the
    // flag can change.
    if (UploadDue()) {
      PlayerDataRootCollections* root = DataRoot();
      const engine::JsonData& dataRoot = root->HasNetJsonData() ? root->NetJsonData() : root->ToNetJsonData();
      // Lowered before the request goes out: a save made while the reply is awaited raises it
      // again and is sent next round. Lowering it afterwards would lose that change.
      mNeedUploadData = false;
      GameSvrCallbackPtr reply = GameServer::GetSingleton()->UpdatePlayerData(dataRoot);
      co_await reply;
      if (!reply->Success()) {
        mNeedUploadData = true;
        // After a kick UploadDue stays false until Online is set again. Other failures are retried
        // after the interval.
        if (reply->ErrorId() == kBeKick) Online = false;
        engine::Debug::LogError("UploadData failed. netErr:" + reply->NetError() + "  errId:" + reply->ErrorId());
      }
    }
    co_await engine::WaitForSeconds{interval};
  }
}

engine::Task Myself::UpdateStamina() {
  const float perMinute = StaminaPerMinute();
  for (;;) {
    engine::WaitForSecondsRealtime minute(kStaminaTickSeconds);
    co_await minute;
    if (vh::PlayerData* record = PlayerData()) {
      static_cast<void>(record->AddStamina(perMinute, StaminaMax()));
      // The stamp moves with each tick, so UpdateOutlineStamina does not count the same minute
      // again.
      record->SetLastAutoStaminaUpdate();
    }
  }
}

void Myself::UpdateOutlineStamina() {
  vh::PlayerData* record = PlayerData();
  if (!record) return;
  // A device clock behind the stamp adds nothing and spends nothing.
  const std::int64_t elapsed = std::max<std::int64_t>(0, DateTimeUtil::GetTimeStamp() - record->lastStaminaUpdate);
  const float minutes = static_cast<float>(elapsed) / 60.0f;
  // With 90 s elapsed and 30 stamina an hour, 1.5 minutes times 0.5 gives 0.75.
  const float amount = minutes * StaminaPerMinute();
  if (amount > 0.0f || record->infiniteStamina) static_cast<void>(record->AddStamina(amount, StaminaMax()));
  record->SetLastAutoStaminaUpdate();
  engine::Debug::Log(engine::StringFormat::Format("LastLogoutTime: {0}, minute: {1}, AddStamina: {2}", record->lastLogoutTime,
                                                  minutes, amount));
}

// The first argument of WaitPlayAd says whether the advert plays. Where a ticket window opens, the
// second tells when the wait is over.
AdvertisementManager::WaitPlayAd Myself::OnAdPlay() {
  using WaitPlayAd = AdvertisementManager::WaitPlayAd;
  vh::PlayerData* record = PlayerData();
  if (!record) return WaitPlayAd(true);
  if (record->infiniteAdTicket) return WaitPlayAd(false);
  // Only a ticket in hand stands in for the advert; a count below zero plays it.
  if (record->adTicket <= 0) return WaitPlayAd(true);
  // Spent before the window is tried, so a window that fails to open still costs the ticket and
  // skips the advert.
  static_cast<void>(record->AddAdTicket(-1));
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnUseAdTicket(1);
  // Shared by the window's action, which sets it, and the wait, which polls it; both outlive this
  // call.
  auto closed = std::make_shared<bool>(false);
  WindowManager* windows = WindowManager::GetSingleton();
  WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  Action onClosed = [closed] { *closed = true; };
  if (!stack || !stack->CreateWindow(kUseAdTicketWindowName, kUseAdTicketWindowGroup, WindowParams{onClosed})) {
    engine::Debug::LogError("The advert ticket window did not open; the ticket stands in at once.");
    return WaitPlayAd(false);
  }
  return WaitPlayAd(false, [closed] { return *closed; });
}

void Myself::ApplicationPause() {
  // The game may be closed while paused: the record is on disk before the pause goes on.
  SaveStep(false);
  FlushSaves();
}

// Time spent paused is credited from the last stamp, like time the game was closed.
void Myself::ApplicationResume() { UpdateOutlineStamina(); }

}  // namespace vh
