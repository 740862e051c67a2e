/*
 * Selects one advertiser from the configuration and runs one real advert at a time through it.
 * InitialAd must come first, since without a selected advertiser IsReady and ShowAD answer false.
 * A shown advert goes from ShowAD to the advertiser, whose reports come back through OnShowAd to
 * the caller's callback; Close, a refusal or the time-out ends it and restores the sound. The
 * ticket path bypasses this and feeds the callback itself.
 */
#include "shell/ads/AdvertisementManager.h"

#include <utility>

#include "core/events/GameFollow.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "shell/auth/AuthManager.h"
#include "ui/sound/SoundManager.h"

namespace vh::ads {
namespace {

constexpr const char* kNoAccountId = "Unknown";

// Falls back to the fixed text when the auth manager or its bridge is absent, so advertisers still
// get a user id.
std::string AccountId() {
  AuthManager* auth = AuthManager::GetSingleton();
  IAuth* bridge = auth ? auth->Auth() : nullptr;
  return bridge ? bridge->GetId() : kNoAccountId;
}

void SetAdvertMute(bool mute) {
  if (SoundManager* sound = SoundManager::GetSingleton()) sound->SetMute(mute);
}

// The states of the advert itself; Loaded and the download states belong to the units.
bool IsAdvertState(AdvertisementManager::ShowAdCallbackState state) {
  using State = AdvertisementManager::ShowAdCallbackState;
  return state == State::Open || state == State::Click || state == State::Close || state == State::Given ||
         state == State::Abandon;
}

}  // namespace

void AdvertisementManager::Release() {
  // The ads:: prefix is needed: this class inherits from the core's own IAdvertiser, and the bare
  // name would mean that one.
  if (ads::IAdvertiser* advertiser = mAdvertiser.get()) advertiser->Release();
}

std::string AdvertisementManager::ConfigText() {
  if (const engine::TextAsset* config = AdConfig.Get()) return config->text();
  engine::Debug::LogError(kAdConfigMissingLog + AdConfig.group + "/" + AdConfig.name);
  return {};
}

std::shared_ptr<engine::WaitObject> AdvertisementManager::InitialAd(PlayAdFunc playAdFunc) {
  if (mAdInitialied) return nullptr;
  mPlayAdFunc = std::move(playAdFunc);
  mAdInitialied = true;
  mAdvertisementSettingMap = ReadAdConfig(ConfigText());

  const std::string userId = AccountId();
  for (ads::IAdvertiser* advertiser : GetComponents<ads::IAdvertiser>()) {
    // An advertiser named admob needs the entry admobandroidglobal. A missing or disabled entry,
    // or a refusal from Initial, moves on to the next component, so their order decides between
    // several usable ones.
    auto found = mAdvertisementSettingMap.find(advertiser->AdName() + kSettingPlatform + kSettingArea);
    if (found == mAdvertisementSettingMap.end() || !found->second.Enable) continue;
    if (!advertiser->Initial(userId, this, found->second)) continue;
    mAdvertiser = advertiser;
    engine::Debug::Log(kAdSelectLog + advertiser->AdName());
    return std::make_shared<engine::WaitUntil>([self = engine::Ref<AdvertisementManager>(this)] {
      return !self || self->mAdInitialied;
    });
  }
  engine::Debug::LogWarning(kNoAdvertiserLog);
  return nullptr;
}

bool AdvertisementManager::IsReady(int adType) {
  ads::IAdvertiser* advertiser = mAdvertiser.get();
  if (!advertiser) return false;
  if (advertiser->IsReady(adType)) return true;
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnAdNoReady(adType);
  return false;
}

bool AdvertisementManager::ShowAD(int adType, ShowAdCallback callback) {
  ads::IAdvertiser* advertiser = mAdvertiser.get();
  // IsReady stands last, so a call refused because an advert is playing does not report a
  // not-ready advert to GameFollow.
  if (!advertiser || mIsAdPlaying || !IsReady(adType)) return false;
  // The flag and the callback are set before the advertiser is called, because OnShowAd drops
  // advert states that arrive without them, even those reported from inside ShowAD.
  mIsAdPlaying = true;
  SetAdvertMute(true);
  mCurrentCallback = std::move(callback);
  if (!advertiser->ShowAD(adType)) {
    EndAdvert();
    return false;
  }
  // If advert 1 closes and advert 2 starts before the first time-out runs out, the waiting task
  // holds 1, finds the count at 2 and leaves advert 2 alone.
  engine::StartCoroutine(this, CloseAfterTimeout(++mAdvertCount));
  return true;
}

bool AdvertisementManager::ShowADByAdTicked(int adType, ShowAdCallback callback) {
  // Before the first login there is no hook: the real advert is asked for (and not ready).
  WaitPlayAd answer = mPlayAdFunc ? mPlayAdFunc() : WaitPlayAd(true);
  if (answer.PlayAd) return ShowAD(adType, std::move(callback));
  engine::StartCoroutine(this, TicketPath(std::move(answer.Wait), std::move(callback)));
  return true;
}

engine::Task AdvertisementManager::TicketPath(std::shared_ptr<engine::WaitObject> wait, ShowAdCallback callback) {
  // Without a wait object one frame still passes, so the callback does not run inside the caller's
  // own call.
  if (wait) co_await wait;
  else co_await engine::NextFrame{};
  if (!callback) co_return;
  callback(ShowAdCallbackState::Open, "", "");
  callback(ShowAdCallbackState::Given, "", "");
  callback(ShowAdCallbackState::Close, "", "");
}

engine::Task AdvertisementManager::CloseAfterTimeout(int advert) {
  co_await std::make_shared<engine::WaitForSecondsRealtime>(CloseTimeout);
  if (!mIsAdPlaying || advert != mAdvertCount) co_return;
  engine::Debug::LogWarning(kAdCloseTimeoutLog);
  OnShowAd(ShowAdCallbackState::Close, "", "");
}

void AdvertisementManager::OnInitial(bool result, const std::string&) {
  mAdInitialied = true;
  if (!result) engine::Debug::LogError(kAdInitialFailedLog);
}

void AdvertisementManager::OnShowAd(ShowAdCallbackState state, const std::string& placeId, const std::string& msg) {
  // Close keeps the callback, so Loaded or download states arriving between adverts still reach
  // the last caller.
  if (!mCurrentCallback) return;
  // An advert that already ended (by its time-out, or refused) reports nothing more.
  if (!mIsAdPlaying && IsAdvertState(state)) return;
  // Ended before the call, so a caller may start its next advert at Close (which replaces the
  // kept callback).
  ShowAdCallback callback = mCurrentCallback;
  if (state == ShowAdCallbackState::Close) EndAdvert();
  callback(state, placeId, msg);
}

void AdvertisementManager::EndAdvert() {
  SetAdvertMute(false);
  mIsAdPlaying = false;
}

}  // namespace vh::ads
