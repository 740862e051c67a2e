#pragma once
// Makes cool-downs on the game clock.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/time/ICoolDown.h"

namespace vh {

class CoolDown {
 public:
  // Private: ready once game time reaches time + cd.
  static std::unique_ptr<ICoolDown> CreateCoolDown(float cd, float time);
  // Shared through the record's member name; time is not used.
  static std::unique_ptr<ICoolDown> CreateCoolDown(std::string name, std::shared_ptr<nlohmann::ordered_json> data,
                                                   float cd, float time);
};

}  // namespace vh
