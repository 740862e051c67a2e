/*
 * Logs five native advert events and forwards them to the advertiser callback as states. The event
 * methods differ only in log prefix and state; the shared work is done in Report.
 */
#include "shell/ads/mainland/chuanshanjia_ios_cn.h"

#include "platform/log/Debug.h"

namespace vh::ads {

using State = vh::AdvertisementManager::ShowAdCallbackState;

void chuanshanjia_ios_cn::Report(const char* log, State state, const std::string& adId) {
  // The line is written before the callback is looked up, so an event is logged even when nobody
  // receives it.
  engine::Debug::Log(log + adId);
  if (IAdvertiserCallback* callback = mCallback.get()) callback->OnShowAd(state, adId, "");
}

void chuanshanjia_ios_cn::ChanShanJiaAd_Open(const std::string& adId) { Report("open: ", State::Open, adId); }
void chuanshanjia_ios_cn::ChanShanJiaAd_Click(const std::string& adId) { Report("clikc: ", State::Click, adId); }
void chuanshanjia_ios_cn::ChanShanJiaAd_Close(const std::string& adId) { Report("close: ", State::Close, adId); }
void chuanshanjia_ios_cn::ChanShanJiaAd_Given(const std::string& adId) { Report("given: ", State::Given, adId); }
void chuanshanjia_ios_cn::ChanShanJiaAd_Abandon(const std::string& adId) { Report("abandon: ", State::Abandon, adId); }

}  // namespace vh::ads
