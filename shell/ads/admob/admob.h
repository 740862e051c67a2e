#pragma once
// The older mobile-ads adapter, switched off: it refuses everything and is never selected.
#include <string>

#include "platform/object/Component.h"
#include "shell/ads/IAdvertiser.h"

namespace vh::ads {

class admob : public engine::Component, public IAdvertiser {
 public:
  static constexpr const char* kAdName = "admob_old";

  std::string AdName() const override { return kAdName; }
  bool Initial(const std::string&, IAdvertiserCallback*, const AdvertisementSetting&) override { return false; }
  bool ShowAD(int) override { return false; }
  bool IsReady(int) override { return false; }
  void Release() override {}
  bool SupportPlatform() const override { return false; }
};

}  // namespace vh::ads
