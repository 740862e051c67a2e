#pragma once
// A unit of the editor advertiser: ready as soon as it is made; showing it opens the test
// advert window for two real seconds and reports the advert as watched.
#include <memory>

#include "platform/loop/Task.h"
#include "shell/ads/units/AdUnitBase.h"

namespace vh::ads {

class EditorAdUnit final : public AdUnitBase {
 public:
  static constexpr double kAdvertSeconds = 2.0;

  void Initial(IAdInteractionListener* listener, const std::string& userId, const std::string& codeId, int type, int id,
               const Params& param) override;
  bool Show() override;
  void Release() override {}

 private:
  static engine::Task TestAdvert(std::weak_ptr<AdUnitBase> weakUnit);
};

}  // namespace vh::ads
