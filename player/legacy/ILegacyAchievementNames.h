#pragma once
// What the legacy conversion needs of the achievement listener (mode selection subsystem):
// whether a name is a counter of the achievement templates. The listener installs it with
// ServiceProvider; until then every member holding a text or a number is kept as a counter.
#include <string_view>

namespace vh {

class ILegacyAchievementNames {
 public:
  virtual ~ILegacyAchievementNames() = default;
  virtual bool HasAchivementInTemplate(std::string_view name) = 0;
};

}  // namespace vh
