#pragma once
// The pooled advertiser of the mainland edition's network. It can be selected on a phone, but
// its units never load, so it never has an advert ready.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "shell/ads/units/AdUnitManager.h"

namespace vh::ads::ChuanShanJia_Unity_CN {

class chuanshanjia : public AdUnitManager {
 public:
  static constexpr const char* kAdName = "chuanshanjia";

  std::string AdName() const override { return kAdName; }
  bool SupportPlatform() const override;
  bool Initial(const std::string& userId, IAdvertiserCallback* cb, const AdvertisementSetting& adSetting) override;
  std::shared_ptr<AdUnitBase> NewAdUnit(int type, int id) override;
  void CallMethod(const std::string&, const std::vector<std::any>&) {}
};

}  // namespace vh::ads::ChuanShanJia_Unity_CN
