/*
 * Stands in for the award pipeline and keeps a record of what it was given. Both Show methods end
 * in Deliver, which turns each entry into a popup, books it through Book if booking is on, and
 * stores the delivery. Finished then runs at once or waits for CloseAllPopups. The constructor
 * registers this object with the service provider and the destructor removes it, so two should not
 * be alive together.
 */
#include "tests/support/player/FakeAwardPipeline.h"

#include <algorithm>
#include <limits>

#include "core/config/TableManager.h"
#include "core/switch/ServiceProvider.h"
#include "player/data/BagManager.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/ItemType.h"
#include "player/data/Player.h"

namespace vhtest {
namespace {

// Multiplies in 64 bits and clamps to the 32-bit range instead of overflowing: 2,000,000,000 times
// 2 gives 2,147,483,647.
std::int32_t Multiplied(std::int32_t count, int multiple) {
  const std::int64_t product = static_cast<std::int64_t>(count) * multiple;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(product, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// A key that is missing or not an integer reads as 0, so an incomplete entry still yields a popup.
std::int64_t Member(const engine::JsonData& entry, const char* key) {
  const engine::JsonData* value = entry.Find(key);
  return value && value->IsInteger() ? value->GetLong() : 0;
}

}  // namespace

FakeAwardPipeline::FakeAwardPipeline() {
  vh::ServiceProvider<vh::IAwardPipeline>::Install([this] { return static_cast<vh::IAwardPipeline*>(this); });
}

FakeAwardPipeline::~FakeAwardPipeline() { vh::ServiceProvider<vh::IAwardPipeline>::Uninstall(); }

void FakeAwardPipeline::SetPackage(const std::string& packageId,
                                   std::vector<std::pair<std::uint32_t, std::int32_t>> entries) {
  vh::AwardPackage package;
  for (const auto& [itemId, count] : entries) package.Add(itemId, count);
  // Setting the same id again replaces the earlier package.
  mPackages[packageId] = std::move(package.JsonData);
}

const engine::JsonData* FakeAwardPipeline::GetAwardListByPackageId(const std::string& packageid) const {
  // Packages set by the test win over rows of the sheet with the same id. The result points into
  // stored data, so it is borrowed by the caller. Null means that neither place knows the id.
  if (auto found = mPackages.find(packageid); found != mPackages.end()) return &found->second;
  vh::TableManager* tables = vh::TableManager::GetSingleton();
  const engine::JsonData* sheet = tables ? tables->GetSheet("Item", "Package") : nullptr;
  return sheet && sheet->IsObject() ? sheet->Find(packageid) : nullptr;
}

void FakeAwardPipeline::ShowAndAddAwardToPlayerDataByClass(vh::AwardPackage rewardlist, vh::ResChangeLocation place) {
  if (!rewardlist.JsonData.IsArray()) return;
  Deliver({}, rewardlist.JsonData, rewardlist.Multiple, place, std::move(rewardlist.Finished), true);
}

void FakeAwardPipeline::ShowAndAddAwardToPlayerDataByPackageId(const std::string& packageid,
                                                               vh::ResChangeLocation place, vh::Action Finished,
                                                               int multiple, bool autoClose) {
  // A multiple of zero or less, or an unknown package, records no delivery and never runs
  // Finished.
  if (multiple <= 0) return;
  const engine::JsonData* list = GetAwardListByPackageId(packageid);
  if (!list || !list->IsArray()) return;
  Deliver(packageid, *list, multiple, place, std::move(Finished), autoClose);
}

void FakeAwardPipeline::Deliver(std::string packageId, const engine::JsonData& list, int multiple,
                                vh::ResChangeLocation place, vh::Action finished, bool autoClose) {
  Delivery delivery;
  delivery.packageId = std::move(packageId);
  delivery.finished = std::move(finished);
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const engine::JsonData& entry = list.At(i);
    // Entries that are not objects are skipped and get no popup.
    if (!entry.IsObject()) continue;
    Popup popup;
    popup.itemId = static_cast<std::uint32_t>(Member(entry, vh::AwardPackage::kItemIdKey));
    popup.count = Multiplied(static_cast<std::int32_t>(Member(entry, vh::AwardPackage::kCountKey)), multiple);
    popup.place = place;
    popup.autoClose = autoClose;
    // Booking happens on handover, before any popup closes, so dropping the popups later does not
    // take the award back.
    if (mBook) Book(popup);
    delivery.popups.push_back(popup);
  }
  mDeliveries.push_back(std::move(delivery));
  // A delivery without popups has nothing to wait for, so it finishes immediately even when
  // closing at once is off.
  if (mCloseAtOnce || mDeliveries.back().popups.empty()) {
    // Marked closed before Finished runs, so a CloseAllPopups called from inside it cannot run it
    // again. The action is copied out because Finished may hand over another package, and the
    // growing vector would then move the delivery that holds it.
    mDeliveries.back().closed = true;
    vh::Action done = mDeliveries.back().finished;
    done();
  }
}

void FakeAwardPipeline::Book(const Popup& popup) const {
  vh::BagManager* bag = vh::BagManager::GetSingleton();
  // Without a bag the type falls back to Error, which is not gold, so nothing is booked.
  const vh::ItemType type = bag ? bag->GetItemTypeById(popup.itemId) : vh::ItemType::Error;
  if (type == vh::ItemType::Gold) {
    if (vh::Player* player = vh::CurrentPlayer()) (void)player->AddGold(popup.count, popup.place);
    return;
  }
  if (bag) (void)bag->AddItem(popup.itemId, popup.count);
}

void FakeAwardPipeline::CloseAllPopups() {
  // A Finished may hand over another package; it waits for the next call.
  const std::size_t open = mDeliveries.size();
  for (std::size_t i = 0; i < open; ++i) {
    if (mDeliveries[i].closed) continue;
    mDeliveries[i].closed = true;
    vh::Action done = mDeliveries[i].finished;
    done();
  }
}

void FakeAwardPipeline::DropOpenPopups() {
  for (Delivery& delivery : mDeliveries) {
    if (delivery.closed) continue;
    delivery.closed = true;
    // Clearing the action also releases whatever it had captured.
    delivery.finished = {};
  }
}

std::vector<FakeAwardPipeline::Popup> FakeAwardPipeline::popups() const {
  std::vector<Popup> all;
  for (const Delivery& delivery : mDeliveries) all.insert(all.end(), delivery.popups.begin(), delivery.popups.end());
  return all;
}

std::size_t FakeAwardPipeline::openDeliveries() const {
  return static_cast<std::size_t>(
      std::count_if(mDeliveries.begin(), mDeliveries.end(), [](const Delivery& delivery) { return !delivery.closed; }));
}

// Sums the recorded popups, so the figures already include the multiple and the clamping.
std::int64_t FakeAwardPipeline::BookedCount(std::uint32_t itemId) const {
  std::int64_t sum = 0;
  if (!mBook) return 0;
  for (const Popup& popup : popups())
    if (popup.itemId == itemId) sum += popup.count;
  return sum;
}

}  // namespace vhtest
