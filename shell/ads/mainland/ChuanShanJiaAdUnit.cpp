/*
 * Turns the network's events into log lines and listener calls. Initial stores the identity
 * through the base, Show uses up the readiness, and the event methods pass on what follows. The
 * completion event is only remembered in a flag and is passed on when the advert closes. After
 * Release has dropped the listener, further events are still logged but reach nobody.
 */
#include "shell/ads/mainland/ChuanShanJiaAdUnit.h"

#include "platform/log/Debug.h"

namespace vh::ads::ChuanShanJia_Unity_CN {

void AdUnit::Initial(IAdInteractionListener* listener, const std::string& userId, const std::string& codeId, int type, int id,
                     const Params& param) {
  AdUnitBase::Initial(listener, userId, codeId, type, id, param);
  engine::Debug::Log("csj_unity initial success: " + codeId + " id: " + std::to_string(id));
}

bool AdUnit::Show() {
  if (!IsReady()) {
    engine::Debug::Log("csj_unity show to failed: " + CodeId());
    return false;
  }
  // Clearing the flag keeps GetAvailableAdUnit from choosing this unit again, and its hold time
  // reads 0 from here on.
  SetIsReady(false);
  engine::Debug::Log("csj_unity show: " + CodeId());
  return true;
}

void AdUnit::Release() {
  DropListener();
  engine::Debug::Log("csj_unity Release: " + CodeId());
}

void AdUnit::LogEvent(const std::string& event) const { engine::Debug::Log("csj_unity " + event + ": " + CodeId()); }

void AdUnit::OnAdShow() {
  // A completion left from an earlier showing must not count for this one.
  mVideoComplete = false;
  LogEvent("show");
  if (IAdInteractionListener* listener = Listener()) listener->OnAdShow(this);
}

void AdUnit::OnAdVideoBarClick() {
  LogEvent("videoBarClick");
  if (IAdInteractionListener* listener = Listener()) listener->OnAdVideoBarClick(this);
}

void AdUnit::OnAdClose() {
  // Show, complete, close reaches the listener as OnAdShow, OnVideoComplete, OnAdClose; without
  // the completion it hears only the show and the close. The completion goes first because the
  // manager drops the unit on close and ignores its later reports.
  if (mVideoComplete) {
    LogEvent("videoComplete");
    if (IAdInteractionListener* listener = Listener()) listener->OnVideoComplete(this);
  }
  mVideoComplete = false;
  LogEvent("close");
  // The listener is fetched again, since the completion handler may have released this unit. This
  // call comes last because it can lead to the unit's replacement.
  if (IAdInteractionListener* listener = Listener()) listener->OnAdClose(this);
}

void AdUnit::OnVideoError() {
  LogEvent("videoError");
  if (IAdInteractionListener* listener = Listener()) listener->OnVideoError(this);
}

void AdUnit::OnDownloadActive(std::int64_t, std::int64_t, const std::string&, const std::string& appName) {
  // The byte counts and the file name are ignored here; only the app name goes on to the listener.
  LogEvent("downloadActive");
  if (IAdInteractionListener* listener = Listener()) listener->OnDownloadActive(appName, this);
}

void AdUnit::OnDownloadPaused(std::int64_t, std::int64_t, const std::string&, const std::string& appName) {
  LogEvent("downloadPaused");
  if (IAdInteractionListener* listener = Listener()) listener->OnDownloadPaused(appName, this);
}

void AdUnit::OnDownloadFailed(std::int64_t, std::int64_t, const std::string&, const std::string& appName) {
  LogEvent("downloadFailed");
  if (IAdInteractionListener* listener = Listener()) listener->OnDownloadFailed(appName, this);
}

void AdUnit::OnDownloadFinished(std::int64_t, const std::string&, const std::string& appName) {
  LogEvent("downloadFinished");
  if (IAdInteractionListener* listener = Listener()) listener->OnDownloadFinished(appName, this);
}

void AdUnit::OnInstalled(const std::string&, const std::string& appName) {
  LogEvent("installed");
  if (IAdInteractionListener* listener = Listener()) listener->OnInstalled(appName, this);
}

}  // namespace vh::ads::ChuanShanJia_Unity_CN
