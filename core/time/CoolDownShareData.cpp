/*
 * Reads the last hit from the shared record on each try and writes it back only when the hit is
 * granted, so holders of the same name block one another.
 */
#include "core/time/CoolDownShareData.h"

#include <nlohmann/json.hpp>

#include "platform/log/Debug.h"
#include "platform/loop/Time.h"

namespace vh {

CoolDownShareData::CoolDownShareData(std::string name, std::shared_ptr<nlohmann::ordered_json> data, float coolDown)
    : mName(std::move(name)), mData(std::move(data)), mCoolDown(coolDown) {
  // A null JSON value is accepted because writing a member turns it into an object; on an array or
  // a number that write would throw.
  if (!mData || !(mData->is_object() || mData->is_null())) {
    engine::Debug::LogError("CoolDownShareData: the shared record is not a JSON object; " + mName + " is kept alone.");
    mData = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::object());
  }
  if (!mData->contains(mName)) (*mData)[mName] = 0;
}

double CoolDownShareData::LastHit() const {
  auto it = mData->find(mName);
  // A member someone else removed or overwrote with no number counts as never hit.
  return it != mData->end() && it->is_number() ? it->get<double>() : 0.0;
}

bool CoolDownShareData::Hit() {
  const float now = static_cast<float>(engine::Time::time());
  if (now < mCoolDown + static_cast<float>(LastHit())) return false;
  (*mData)[mName] = static_cast<double>(now);
  return true;
}

// Zero stands for a hit at game time 0, so a 30 second cool-down is ready from 30 on.
void CoolDownShareData::Clear() { (*mData)[mName] = 0; }

}  // namespace vh
