/*
 * Runs the shared start-up on phones only and fills the slots with units that are never ready.
 * Only type 0 gets a real unit object here.
 */
#include "shell/ads/mainland/chuanshanjia.h"

#include "platform/device/Application.h"
#include "shell/ads/mainland/ChuanShanJiaAdUnit.h"
#include "shell/ads/units/NoReadyAdUnit.h"

namespace vh::ads::ChuanShanJia_Unity_CN {

bool chuanshanjia::SupportPlatform() const {
  const engine::RuntimePlatform platform = engine::Application::platform();
  return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
}

bool chuanshanjia::Initial(const std::string& userId, IAdvertiserCallback* cb, const AdvertisementSetting& adSetting) {
  if (!AdUnitManager::Initial(userId, cb, adSetting)) return false;
  StartUpInTwoFrames();
  return true;
}

std::shared_ptr<AdUnitBase> chuanshanjia::NewAdUnit(int type, int id) {
  // The id is checked before the type: type 1 without a code id gets a placeholder, while type 1
  // with one gets null. The manager skips null slots when it chooses or renews.
  if (GetCodeId(type, id).empty()) return std::make_shared<NoReadyAdUnit>();
  if (type != 0) return nullptr;
  // Made but never started: no listener, no code id, and nothing loads it.
  return std::make_shared<AdUnit>();
}

}  // namespace vh::ads::ChuanShanJia_Unity_CN
