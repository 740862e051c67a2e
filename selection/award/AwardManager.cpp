/*
 * Turns an award package into bookings and popups. The public calls end in ShowAward, which reads
 * each entry, books it through Book and collects the ones to show in a Sequence. RunPopups then
 * works through that Sequence as a coroutine, with ShowPopup opening a window and supplying the
 * wait for its end. Booking finishes before the first popup opens, so popups never decide what the
 * player receives. Initial must run before package ids can be looked up.
 */
#include "selection/award/AwardManager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "core/config/TableManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/GameObject.h"
#include "player/data/BagManager.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "selection/award/CommonAwardWindow.h"
#include "selection/ghost/GhostManager.h"
#include "ui/windows/ItemGetWindow.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

// Multiplies in 64 bits and clamps to the 32-bit range, so a large award saturates instead of
// wrapping: 2,000,000,000 times 2 gives 2,147,483,647.
std::int32_t Multiplied(std::int32_t count, int multiple) {
  const std::int64_t product = static_cast<std::int64_t>(count) * multiple;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(product, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// A missing or non-integer id reads as 0, so a malformed entry still passes through booking
// instead of stopping the package.
std::uint32_t EntryItemId(const engine::JsonData& entry) {
  const engine::JsonData* id = entry.Find(AwardPackage::kItemIdKey);
  return id && id->IsInteger() ? id->GetUInt() : 0;
}

std::int32_t EntryCount(const engine::JsonData& entry) {
  const engine::JsonData* count = entry.Find(AwardPackage::kCountKey);
  return count && count->IsInteger() ? count->GetInt() : 0;
}

}  // namespace

// State shared between ShowAward and the popup coroutine; the coroutine holds it by shared_ptr, so
// it outlives the call that started it.
struct AwardManager::Sequence {
  std::vector<Popup> popups;
  bool autoClose = true;
  Action finished;
};

void AwardManager::Initial() {
  TableManager* tables = TableManager::GetSingleton();
  mPackageTable = tables ? tables->GetSheet("Item", "Package") : nullptr;
  // Installs a function that looks up the singleton when it is called, not a pointer fixed now.
  ServiceProvider<IAwardPipeline>::Install([] { return static_cast<IAwardPipeline*>(GetSingleton()); });
}

void AwardManager::Release() {
  // The pipeline is withdrawn before the table pointer is cleared, so it is no longer installed
  // once lookups can only fail.
  ServiceProvider<IAwardPipeline>::Uninstall();
  mPackageTable = nullptr;
}

// Returns a pointer into the sheet, or null after logging when the table is absent or lacks the
// id. Callers must check for null.
const engine::JsonData* AwardManager::GetAwardListByPackageId(const std::string& packageid) const {
  const engine::JsonData* list = mPackageTable && mPackageTable->IsObject() ? mPackageTable->Find(packageid) : nullptr;
  if (!list) engine::Debug::LogError(kPackageNotFoundLog + packageid);
  return list;
}

void AwardManager::ShowAndAddAwardToPlayerDataByClass(AwardPackage rewardlist, ResChangeLocation place) {
  // Anything but an array is dropped here: nothing is booked, and the package's Finished does not
  // run either.
  if (!rewardlist.JsonData.IsArray()) return;
  ShowAward(std::move(rewardlist), place, true);
}

void AwardManager::ShowAndAddAwardToPlayerDataByPackageId(const std::string& packageid, ResChangeLocation place,
                                                          int multiple) {
  // The braces pass an empty Action. RunPopups and ShowAward invoke it all the same, so they rely
  // on an empty Action being callable.
  ShowAndAddAwardToPlayerDataByPackageId(packageid, place, {}, multiple, true);
}

void AwardManager::ShowAndAddAwardToPlayerDataByPackageId(const std::string& packageid, ResChangeLocation place,
                                                          Action Finished, int multiple, bool autoClose) {
  // A multiple of zero or less ends the call at once, as does an unknown package below; in both
  // cases Finished is not called.
  if (multiple <= 0) return;
  const engine::JsonData* list = GetAwardListByPackageId(packageid);
  if (!list || !list->IsArray()) return;
  AwardPackage package;
  package.JsonData = *list;
  package.Multiple = multiple;
  package.Finished = std::move(Finished);
  ShowAward(std::move(package), place, autoClose);
}

// Books all entries in list order, then starts the popups. The multiple applies to each entry's
// count: a count of 5 with a multiple of 3 books and shows 15.
void AwardManager::ShowAward(AwardPackage package, ResChangeLocation place, bool autoClose) {
  auto sequence = std::make_shared<Sequence>();
  sequence->autoClose = autoClose;
  sequence->finished = std::move(package.Finished);
  const BagManager* bag = BagManager::GetSingleton();
  const engine::JsonData& list = package.JsonData;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const engine::JsonData& entry = list.At(i);
    if (!entry.IsObject()) {
      engine::Debug::LogError("Award entry is not an object: " + entry.ToJson());
      continue;
    }
    Popup popup;
    popup.itemId = EntryItemId(entry);
    popup.count = Multiplied(EntryCount(entry), package.Multiple);
    popup.type = bag ? bag->GetItemTypeById(popup.itemId) : ItemType::Error;
    // Starts as true so that an entry whose booking throws still gets its popup.
    bool shown = true;
    try {
      shown = Book(popup, place);
    } catch (const std::exception& error) {
      // A listener of the change threw; what it reported on is booked, and so is the rest.
      engine::Debug::LogException(std::string("Award booking: ") + error.what());
    }
    if (shown) sequence->popups.push_back(popup);
  }
  // With nothing to show, Finished runs before this call returns. Callers must therefore be ready
  // for it to run synchronously as well as later.
  if (sequence->popups.empty()) {
    sequence->finished();
    return;
  }
  engine::StartCoroutine(this, RunPopups(std::move(sequence)));
}

// Chooses the store by item type: gold goes to the player, a ghost becomes a found mark in the
// record, and the rest goes into the bag. Refused amounts still return true, so their popup
// appears anyway.
bool AwardManager::Book(const Popup& popup, ResChangeLocation place) {
  // Bookings the player data refuses (too little gold, a count below zero) are skipped.
  switch (popup.type) {
    case ItemType::Gold:
      if (Player* player = CurrentPlayer()) (void)player->AddGold(popup.count, place);
      return true;
    case ItemType::Ghost: {
      GhostManager* ghosts = GhostManager::GetSingleton();
      const std::string ghostId = std::to_string(popup.itemId);
      if (!ghosts || !ghosts->CheckGhostIdValid(ghostId)) {
        engine::Debug::LogWarning("Award ghost not in the ghost table: " + ghostId);
        return false;
      }
      PlayerData* record = CurrentRecord();
      // The mark is written only for a ghost not found before; a repeated ghost leaves the record
      // alone but keeps its popup.
      if (record && !ghosts->CheckIsFound(ghostId)) record->SaveTipProgress(ghostId, GhostManager::FoundMarkNum);
      return true;
    }
    default:
      if (BagManager* bag = BagManager::GetSingleton()) (void)bag->AddItem(popup.itemId, popup.count);
      return true;
  }
}

// Ghosts are shown by GhostManager, everything else by a window on the active stack. Returns null
// when the needed manager or stack is absent, which ShowPopup treats as already closed.
engine::GameObject* AwardManager::OpenPopup(const Popup& popup, bool autoClose, const Action& closed) {
  if (popup.type == ItemType::Ghost) {
    GhostManager* ghosts = GhostManager::GetSingleton();
    return ghosts ? ghosts->FindGhostByAward(closed, std::to_string(popup.itemId)) : nullptr;
  }
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) return nullptr;
  const bool currency = popup.type == ItemType::Gold || popup.type == ItemType::Stamina ||
                        popup.type == ItemType::AdTicket || popup.type == ItemType::Exp ||
                        popup.type == ItemType::Hint || popup.type == ItemType::Diamond;
  // The order and exact types matter, because the window reads its parameters by position and
  // type; hence the cast of count to int.
  const WindowParams params{popup.itemId, static_cast<int>(popup.count), autoClose, closed};
  return currency ? stack->CreateWindow(CommonAwardWindow::kWindowName, CommonAwardWindow::kUIGroup, params)
                  : stack->CreateWindow(ItemGetWindow::kWindowName, ItemGetWindow::kUIGroup, params);
}

std::shared_ptr<engine::WaitObject> AwardManager::ShowPopup(const Popup& popup, bool autoClose) {
  // The flag is shared by the close callback and the wait below, so it stays valid for whichever
  // of them lasts longer.
  auto closed = std::make_shared<bool>(false);
  engine::Ref<engine::GameObject> window;
  try {
    // If opening throws, window stays empty and the wait ends, so one failing popup does not block
    // those after it.
    window = OpenPopup(popup, autoClose, Action([closed] { *closed = true; }));
  } catch (const std::exception& error) {
    engine::Debug::LogException(std::string("Award popup: ") + error.what());
  }
  // A popup that did not open, or that went without reporting, counts as closed.
  return std::make_shared<engine::WaitUntil>([closed, window] { return *closed || !window; });
}

// Takes the sequence by value so that the coroutine owns a share of it across each suspension.
// Waiting inside the loop keeps two popups from being opened together.
engine::Task AwardManager::RunPopups(std::shared_ptr<Sequence> sequence) {
  for (std::size_t i = 0; i < sequence->popups.size(); ++i) {
    std::shared_ptr<engine::WaitObject> closed = ShowPopup(sequence->popups[i], sequence->autoClose);
    co_await closed;
  }
  sequence->finished();
}

}  // namespace vh
