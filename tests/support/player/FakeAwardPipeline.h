#pragma once
// An award pipeline for the player suites: books a whole package into the current record the
// moment it is handed over (gold through the player, everything else through the bag), records
// one popup per entry, and holds the package's Finished until the test closes its popups. While
// alive it is the installed IAwardPipeline.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/data/JsonData.h"
#include "player/award/IAwardPipeline.h"

namespace vhtest {

class FakeAwardPipeline final : public vh::IAwardPipeline {
 public:
  struct Popup {
    std::uint32_t itemId = 0;
    std::int32_t count = 0;
    vh::ResChangeLocation place = vh::ResChangeLocation::Other;
    bool autoClose = true;
  };
  // One handed-over package: its popups and whether they have all closed.
  struct Delivery {
    std::string packageId;  // empty for a package handed over as a class
    std::vector<Popup> popups;
    vh::Action finished;
    bool closed = false;
  };

  FakeAwardPipeline();
  ~FakeAwardPipeline() override;
  FakeAwardPipeline(const FakeAwardPipeline&) = delete;
  FakeAwardPipeline& operator=(const FakeAwardPipeline&) = delete;

  // Packages the pipeline knows besides the "Item"/"Package" sheet of the table manager.
  void SetPackage(const std::string& packageId, std::vector<std::pair<std::uint32_t, std::int32_t>> entries);
  // Runs Finished as soon as a package is booked instead of waiting for CloseAllPopups.
  void SetCloseAtOnce(bool atOnce) { mCloseAtOnce = atOnce; }
  // Books nothing (the popups are still recorded): a pipeline whose player is gone.
  void SetBooking(bool book) { mBook = book; }

  // Closes the popups of every open delivery in order, running each Finished once.
  void CloseAllPopups();
  // Forgets the open deliveries without running Finished (the game was killed mid-popups).
  void DropOpenPopups();

  const std::vector<Delivery>& deliveries() const { return mDeliveries; }
  // Every popup of every delivery, in order.
  std::vector<Popup> popups() const;
  std::size_t openDeliveries() const;
  // The sum of the counts booked for one item id.
  std::int64_t BookedCount(std::uint32_t itemId) const;

  const engine::JsonData* GetAwardListByPackageId(const std::string& packageid) const override;
  void ShowAndAddAwardToPlayerDataByClass(vh::AwardPackage rewardlist, vh::ResChangeLocation place) override;
  void ShowAndAddAwardToPlayerDataByPackageId(const std::string& packageid, vh::ResChangeLocation place,
                                              vh::Action Finished, int multiple, bool autoClose) override;

 private:
  void Deliver(std::string packageId, const engine::JsonData& list, int multiple, vh::ResChangeLocation place,
               vh::Action finished, bool autoClose);
  void Book(const Popup& popup) const;

  std::map<std::string, engine::JsonData> mPackages;
  std::vector<Delivery> mDeliveries;
  bool mCloseAtOnce = false;
  bool mBook = true;
};

}  // namespace vhtest
