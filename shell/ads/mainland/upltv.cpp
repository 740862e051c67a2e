/*
 * Logs five reward events and forwards them to the advertiser callback as states, with the message
 * passed along unchanged. The event methods only choose a prefix and a state for Report.
 */
#include "shell/ads/mainland/upltv.h"

#include "platform/log/Debug.h"

namespace vh::ads {

using State = vh::AdvertisementManager::ShowAdCallbackState;

void upltv::Report(const char* log, State state, const std::string& placeId, const std::string& message) {
  // Place "7" with message "ok" logs "open: 7  ok" for an opening. The log comes first, so it
  // appears even without a callback.
  engine::Debug::Log(log + placeId + "  " + message);
  if (IAdvertiserCallback* callback = mCallback.get()) callback->OnShowAd(state, placeId, message);
}

void upltv::actionForSdkRewardDidOpen(const std::string& placeId, const std::string& message) {
  Report("open: ", State::Open, placeId, message);
}
void upltv::actionForSdkRewardDidClick(const std::string& placeId, const std::string& message) {
  Report("click: ", State::Click, placeId, message);
}
void upltv::actionForSdkRewardDidClose(const std::string& placeId, const std::string& message) {
  Report("close: ", State::Close, placeId, message);
}
void upltv::actionForSdkRewardDidGiven(const std::string& placeId, const std::string& message) {
  Report("given: ", State::Given, placeId, message);
}
void upltv::actionForSdkRewardDidAbandon(const std::string& placeId, const std::string& message) {
  Report("abandon: ", State::Abandon, placeId, message);
}

}  // namespace vh::ads
