#pragma once
// The award pipeline as the player's windows and the store see it: the mode selection's award
// manager installs it with ServiceProvider. Each call books the whole package before any popup
// shows, so a kill while popups show loses nothing.
#include <string>

#include "core/events/ResChangeLocation.h"
#include "player/award/AwardPackage.h"

namespace engine {
class JsonData;
}

namespace vh {

class IAwardPipeline {
 public:
  virtual ~IAwardPipeline() = default;

  // Null (logged) for an id the package table does not hold.
  virtual const engine::JsonData* GetAwardListByPackageId(const std::string& packageid) const = 0;
  // With auto-close; the package's own Multiple applies.
  virtual void ShowAndAddAwardToPlayerDataByClass(AwardPackage rewardlist, ResChangeLocation place) = 0;
  // Nothing is shown or booked, and Finished does not run, for multiple <= 0 or an unknown id.
  virtual void ShowAndAddAwardToPlayerDataByPackageId(const std::string& packageid, ResChangeLocation place,
                                                      Action Finished, int multiple, bool autoClose) = 0;
};

}  // namespace vh
