/*
 * Readies a loaded or new record for use and keeps its device, time zone and last-scene fields
 * current. InitialPlayerData runs the whole fix-up: it links the child records, refreshes the
 * versions, drops stale scene records, stamps the login and may turn earned moons into experience
 * through AddExp. The small setters store a value and mark the record with Dirty(), several of
 * them only when the value differs.
 */
#include "player/data/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/startup/GlobalObjects.h"
#include "core/time/DateTimeUtil.h"
#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"
#include "platform/log/Debug.h"
#include "player/data/IPlayerDevice.h"
#include "player/data/PlayerText.h"

namespace vh {

std::int32_t PlayerData::StaminaByInt() const {
  constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
  // NaN compares false with both limits, so the clamp would not stop it, and casting it to an
  // integer is undefined.
  if (std::isnan(stamina)) return 0;
  return static_cast<std::int32_t>(std::clamp(stamina, -kLimit, kLimit));
}

void PlayerData::InitialDirtyData(DirtyData* parent) {
  DirtyData::InitialDirtyData(parent);
  for (auto& [name, scene] : sceneDataMap) scene.InitialDirtyData(this);
  for (auto& [name, block] : homeBlockMap) block.InitialDirtyData(this);
}

void PlayerData::InitDataVersion() {
  std::string deviceId = IPlayerDevice::DeviceId();
  // Compared first, so a load on the same device and game version does not mark the record.
  if (dataVersion != deviceId) {
    dataVersion = deviceId;
    Dirty();
  }
  GlobalObjects* globals = GlobalObjects::GetSingleton();
  if (globals && appVersion != globals->GameVersion) {
    appVersion = globals->GameVersion;
    Dirty();
  }
}

void PlayerData::InitialPlayerData() {
  // Missing maps read as empty ones, so step 1 has nothing left to do.
  InitialDirtyData(nullptr);
  InitDataVersion();
  JoinSceneRows();
  lastLoginTime = DateTimeUtil::GetTimeStamp();
  engine::Debug::Log(playertext::kLastLoginTime + std::to_string(lastLoginTime));
  // Raised before the next check, so a record with level 0 and no experience is converted too.
  if (level == 0) {
    level = 1;
    Dirty();
  }
  // A new player also gets here, but zero earned changes nothing. Three moons in a scene whose
  // ExpAward is 10 add 30; once level or exp has risen, the next load skips this.
  if (level == 1 && exp == 0) {
    // A player from before levels: experience for the moons already earned.
    std::uint32_t earned = 0;
    for (auto& [name, scene] : sceneDataMap) {
      if (const auto& row = scene.SceneInfo())
        earned += static_cast<std::uint32_t>(scene.GetMoonLevel()) * static_cast<std::uint32_t>(row->ExpAward);
    }
    AddExp(earned);
    engine::Debug::Log(playertext::kOldPlayerLevel + std::to_string(level) + "lvl " + std::to_string(exp) + "exp");
  }
}

void PlayerData::SetTimeZone() {
  std::int32_t offset = DateTimeUtil::GetLocalTimeZoneOffset();
  if (offset == timeZone) return;
  timeZone = offset;
  Dirty();
}

void PlayerData::UpdateDevice() {
  device = engine::SystemInfo::deviceModel();
  platform = std::string(engine::RuntimePlatformName(engine::Application::platform()));
  Dirty();
}

void PlayerData::SetLastSceneId(std::int32_t id) {
  lastSceneId = id;
  Dirty();
}

void PlayerData::SetLastNoramlSceneId(std::int32_t id) {
  if (lastNormalSceneId == id) return;
  lastNormalSceneId = id;
  Dirty();
}

void PlayerData::SetLastMasterSceneId(std::int32_t id) {
  if (lastMasterSceneId == id) return;
  lastMasterSceneId = id;
  Dirty();
}

void PlayerData::SetLastPlayerMakerSceneId(std::int32_t id) {
  if (lastPlayerMakerSceneId == id) return;
  lastPlayerMakerSceneId = id;
  Dirty();
}

}  // namespace vh
