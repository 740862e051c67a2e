/*
 * Passes five advert events to the advertiser callback as states, all through Report with an empty
 * message. Separately, the game's start is logged as that of a new or an old player.
 */
#include "shell/ads/mainland/chuanshanjia_cn.h"

#include "platform/log/Debug.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"

namespace vh::ads {

using State = vh::AdvertisementManager::ShowAdCallbackState;

void chuanshanjia_cn::Report(State state, const std::string& adId) {
  // Without a callback the event is dropped.
  if (IAdvertiserCallback* callback = mCallback.get()) callback->OnShowAd(state, adId, "");
}

void chuanshanjia_cn::DidOpen(const std::string& adId) { Report(State::Open, adId); }
void chuanshanjia_cn::DidClick(const std::string& adId) { Report(State::Click, adId); }
void chuanshanjia_cn::DidClose(const std::string& adId) { Report(State::Close, adId); }
void chuanshanjia_cn::DidGiven(const std::string& adId) { Report(State::Given, adId); }
void chuanshanjia_cn::DidAbandon(const std::string& adId) { Report(State::Abandon, adId); }

void chuanshanjia_cn::OnGameStart() {
  const PlayerData* record = CurrentRecord();
  // A missing record and one without scene data both count as a new player.
  if (!record || record->sceneDataMap.empty()) {
    engine::Debug::Log("New player(chuanshanjia)");
    // The argument is made a std::string explicitly; a bare literal would be stored in the
    // std::any as a const char pointer.
    CallMethod("SetBIEvent_Register", {std::string("mobile")});
  } else {
    engine::Debug::Log("Old player(chuanshanjia)");
  }
}

}  // namespace vh::ads
