/*
 * Chooses where the last hit is kept: in the object itself or in a shared JSON record.
 */
#include "core/time/CoolDown.h"

#include "core/time/CoolDownPrivateData.h"
#include "core/time/CoolDownShareData.h"

namespace vh {

// With cd 5 and time 10 the first hit succeeds at 15.
std::unique_ptr<ICoolDown> CoolDown::CreateCoolDown(float cd, float time) {
  return std::make_unique<CoolDownPrivateData>(cd, time);
}

std::unique_ptr<ICoolDown> CoolDown::CreateCoolDown(std::string name, std::shared_ptr<nlohmann::ordered_json> data,
                                                    float cd, float /*time*/) {
  return std::make_unique<CoolDownShareData>(std::move(name), std::move(data), cd);
}

}  // namespace vh
