#pragma once
// A unit of the pooled mainland advertiser. Its network has no source in this game, so it is
// never loaded; its operations and network events stand as the unit's contract.
#include <cstdint>
#include <string>

#include "shell/ads/units/AdUnitBase.h"

namespace vh::ads::ChuanShanJia_Unity_CN {

class AdUnit final : public AdUnitBase {
 public:
  void Initial(IAdInteractionListener* listener, const std::string& userId, const std::string& codeId, int type, int id,
               const Params& param) override;
  bool Show() override;
  void Release() override;

  void OnAdShow();
  void OnAdVideoBarClick();
  void OnVideoComplete() { mVideoComplete = true; }
  void OnAdClose();
  void OnVideoError();
  void OnDownloadActive(std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName, const std::string& appName);
  void OnDownloadPaused(std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName, const std::string& appName);
  void OnDownloadFailed(std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName, const std::string& appName);
  void OnDownloadFinished(std::int64_t totalBytes, const std::string& fileName, const std::string& appName);
  void OnInstalled(const std::string& fileName, const std::string& appName);
  void OnRewardVerify(bool, int, const std::string&) {}
  void OnIdle() {}

 private:
  void LogEvent(const std::string& event) const;

  bool mVideoComplete = false;
};

}  // namespace vh::ads::ChuanShanJia_Unity_CN
