/*
 * Serves adverts without a network on platforms other than Android and iPhone. Initial schedules
 * the base manager's start-up, which later calls NewAdUnit to fill the slots.
 */
#include "shell/ads/editor/EditorAdvertiser.h"

#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "shell/ads/editor/EditorAdUnit.h"
#include "shell/ads/units/NoReadyAdUnit.h"

namespace vh::ads {

bool EditorAdvertiser::SupportPlatform() const {
  const engine::RuntimePlatform platform = engine::Application::platform();
  return platform != engine::RuntimePlatform::Android && platform != engine::RuntimePlatform::IPhonePlayer;
}

bool EditorAdvertiser::Initial(const std::string& userId, IAdvertiserCallback* cb, const AdvertisementSetting& adSetting) {
  // The base refuses an unsupported platform, and then no start-up is scheduled.
  if (!AdUnitManager::Initial(userId, cb, adSetting)) return false;
  StartUpInTwoFrames();
  return true;
}

std::shared_ptr<AdUnitBase> EditorAdvertiser::NewAdUnit(int type, int id) {
  const std::string codeId = GetCodeId(type, id);
  // A slot without a configured code id gets a placeholder unit instead of a null one.
  if (codeId.empty()) return std::make_shared<NoReadyAdUnit>();
  engine::Debug::Log("new ad, type:" + std::to_string(type) + " id:" + std::to_string(id));
  auto unit = std::make_shared<EditorAdUnit>();
  // The unit reports itself loaded from inside this call, before the caller has put it in its
  // slot.
  unit->Initial(this, KeptUserId(), codeId, type, id, {});
  return unit;
}

}  // namespace vh::ads
