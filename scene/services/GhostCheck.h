#pragma once
// The ghost progress the scene and the modes ask about. The ghost manager of the mode
// selection installs the service; until it does every ghost counts as not found.
#include <string>

#include "core/switch/ServiceProvider.h"

namespace vh {

class GhostCheck {
 public:
  // The progress at which a ghost counts as found.
  static constexpr int FoundMarkNum = 100;

  class IGhostService {
   public:
    virtual ~IGhostService() = default;
    virtual bool CheckIsFound(const std::string& ghostId) = 0;
    // Reports the ghost as found when it is not yet and the player's value reaches the sheet's.
    virtual void OnCheckCountIsEnough(int playerValue, int sheetValue, const std::string& ghostId) = 0;
  };

  static bool CheckIsFound(const std::string& ghostId) {
    IGhostService* service = ServiceProvider<IGhostService>::Get();
    return service && service->CheckIsFound(ghostId);
  }
  static void OnCheckCountIsEnough(int playerValue, int sheetValue, const std::string& ghostId) {
    if (IGhostService* service = ServiceProvider<IGhostService>::Get())
      service->OnCheckCountIsEnough(playerValue, sheetValue, ghostId);
  }
};

}  // namespace vh
