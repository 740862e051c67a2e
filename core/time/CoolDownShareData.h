#pragma once
// A cool-down whose last-hit game time lives in a shared JSON record under a member name, so
// every holder of the same record and name shares it.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/time/ICoolDown.h"

namespace vh {

class CoolDownShareData final : public ICoolDown {
 public:
  // Writes 0 under the name only when the record has no such member yet, so making another
  // holder does not re-arm the ones already there.
  CoolDownShareData(std::string name, std::shared_ptr<nlohmann::ordered_json> data, float coolDown);

  bool Hit() override;
  void Clear() override;

 private:
  double LastHit() const;

  std::string mName;
  std::shared_ptr<nlohmann::ordered_json> mData;
  float mCoolDown;
};

}  // namespace vh
