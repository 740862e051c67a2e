/*
 * Carries what happens to an advert from its unit to the advertiser that holds it. The unit passes
 * itself with each call, so one listener can serve many units and tell them apart; the download
 * and install calls also name the app.
 */
#pragma once
// How an advert unit reports to its advertiser.
#include <string>

namespace vh::ads {

class AdUnitBase;

class IAdInteractionListener {
 public:
  // Virtual, so a listener deleted through this interface runs its own destructor.
  virtual ~IAdInteractionListener() = default;
  virtual void OnError(AdUnitBase* unit, int code, const std::string& message) = 0;
  virtual void OnAdLoad(AdUnitBase* unit) = 0;
  virtual void OnAdCached(AdUnitBase* unit) = 0;
  virtual void OnAdShow(AdUnitBase* unit) = 0;
  virtual void OnAdVideoBarClick(AdUnitBase* unit) = 0;
  virtual void OnAdClose(AdUnitBase* unit) = 0;
  virtual void OnVideoComplete(AdUnitBase* unit) = 0;
  virtual void OnVideoError(AdUnitBase* unit) = 0;
  virtual void OnDownloadActive(const std::string& appName, AdUnitBase* unit) = 0;
  virtual void OnDownloadPaused(const std::string& appName, AdUnitBase* unit) = 0;
  virtual void OnDownloadFailed(const std::string& appName, AdUnitBase* unit) = 0;
  virtual void OnDownloadFinished(const std::string& appName, AdUnitBase* unit) = 0;
  virtual void OnInstalled(const std::string& appName, AdUnitBase* unit) = 0;
};

}  // namespace vh::ads
