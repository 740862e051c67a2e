#pragma once
// Books award packages into the player data and shows one popup per entry, strictly in turn.
// The whole package is booked inside the starting call (so a kill while popups show loses
// nothing); the popups follow as a task of this manager, each opening after the previous one
// has closed, and the package's Finished runs once after the last one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/events/ResChangeLocation.h"
#include "platform/loop/Task.h"
#include "player/data/ItemType.h"
#include "player/award/AwardPackage.h"
#include "player/award/IAwardPipeline.h"

namespace engine {
class GameObject;
class WaitObject;
class JsonData;
}  // namespace engine

namespace vh {

inline constexpr const char* kPackageNotFoundLog = "packageid not be contained! = ";

class AwardManager : public Singleton<AwardManager>, public IManagerBase, public IAwardPipeline {
 public:
  void Initial() override;
  void Release() override;

  // While initialised the manager is the installed award pipeline.
  const engine::JsonData* GetAwardListByPackageId(const std::string& packageid) const override;
  void ShowAndAddAwardToPlayerDataByClass(AwardPackage rewardlist, ResChangeLocation place) override;
  void ShowAndAddAwardToPlayerDataByPackageId(const std::string& packageid, ResChangeLocation place, int multiple);
  void ShowAndAddAwardToPlayerDataByPackageId(const std::string& packageid, ResChangeLocation place, Action Finished,
                                              int multiple, bool autoClose) override;

 private:
  struct Popup {
    ItemType type = ItemType::Error;
    std::uint32_t itemId = 0;
    std::int32_t count = 0;
  };
  struct Sequence;

  void ShowAward(AwardPackage package, ResChangeLocation place, bool autoClose);
  // Books one entry; false when it has no popup (a ghost id the ghost table lacks).
  static bool Book(const Popup& popup, ResChangeLocation place);
  // Opens the popup; the wait ends when it has closed.
  static std::shared_ptr<engine::WaitObject> ShowPopup(const Popup& popup, bool autoClose);
  static engine::GameObject* OpenPopup(const Popup& popup, bool autoClose, const Action& closed);
  engine::Task RunPopups(std::shared_ptr<Sequence> sequence);

  engine::JsonData* mPackageTable = nullptr;
};

}  // namespace vh
