/*
 * Shows the sign-in days from the DayDay sheet and books one day's package on a claim. OnCreated
 * draws the slots and wires the buttons; a click leads through OnAwardButtonClick to Claim, either
 * directly or after a rewarded advert. Claim checks the record again, because an advert can end
 * long after the window was drawn. The record's count of signed days decides both the marks and
 * the row to be paid, while mClosing bars claims once the closing fade has begun.
 */
#include "player/sign/PerDaySignWindow.h"

#include "core/config/TableManager.h"
#include "core/events/GameFollow.h"
#include "core/switch/ServiceProvider.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/award/IAwardPipeline.h"
#include "player/data/BagManager.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/gifts/RewardedAdvert.h"
#include "player/gifts/SettingNumbers.h"
#include "player/sheets/SheetCell.h"
#include "scene/services/GhostCheck.h"
#include "ui/windows/WindowFade.h"

namespace vh {
namespace {

const engine::JsonData* DayTable() {
  // Gives null for a missing manager, a missing sheet or a sheet that is not an object, so callers
  // need a single test.
  TableManager* tables = TableManager::GetSingleton();
  const engine::JsonData* sheet = tables ? tables->GetSheet("Table", "DayDay") : nullptr;
  return sheet && sheet->IsObject() ? sheet : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

bool PerDaySignWindow::OnCreated(const WindowParams& param) {
  PlayerData* record = CurrentRecord();
  if (!record) return false;
  mCanSign = record->CheckSignStatus();
  mFunc = ParamCallbackAt<Action>(param, 0);
  SetActive(ButtonParent.get(), mCanSign);
  SetActive(TomorrowText.get(), !mCanSign);
  const std::int32_t signedDays = record->GetSignNum();
  if (const engine::JsonData* days = DayTable()) {
    // Rows are keyed from "1" while slots count from 0: row "3" fills AwardList[2]. With 2 days
    // signed, slots 0 and 1 get the Signed mark and slot 2 gets Selected. Days beyond the
    // template's slots are skipped.
    for (std::size_t i = 1; i <= days->Count(); ++i) {
      const engine::JsonData* row = days->Find(std::to_string(i));
      engine::GameObject* slot = i - 1 < AwardList.size() ? AwardList[i - 1].get() : nullptr;
      if (!slot) continue;
      // A missing row leaves the slot's items as they are in the template, but its marks are still
      // set.
      if (row) ShowDay(slot, *row);
      SetActive(slot->FindChild("Signed"), static_cast<std::int32_t>(i) <= signedDays);
      SetActive(slot->FindChild("Selected"), static_cast<std::int32_t>(i) == signedDays + 1);
    }
  } else {
    engine::Debug::LogError("DayDay sheet is missing");
  }
  if (record->infiniteAdTicket) SetActive(TvImage.get(), false);
  using Handler = DynamicEventGameObject::PointerEventDataHandler;
  if (PlainButton) PlainButton->Click.Add(Handler([this](engine::PointerEventData&) { OnAwardButtonClick("1"); }));
  if (DoubleButton) DoubleButton->Click.Add(Handler([this](engine::PointerEventData&) { OnAwardButtonClick("2"); }));
  if (BtnClose) BtnClose->Click.Add(Handler([this](engine::PointerEventData&) { DelayDestroy(); }));
  return true;
}

void PerDaySignWindow::ShowDay(engine::GameObject* slot, const engine::JsonData& row) const {
  IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get();
  BagManager* bag = BagManager::GetSingleton();
  const PlayerData* record = CurrentRecord();
  const engine::JsonData* entries = pipeline ? pipeline->GetAwardListByPackageId(SheetText(row, "PackageId")) : nullptr;
  if (!entries || !entries->IsArray() || !bag || !record) return;
  // The entry's position picks the child objects: entry 0 goes to Item0 and Count0, entry 1 to
  // Item1 and Count1.
  for (std::size_t n = 0; n < entries->Count(); ++n) {
    const engine::JsonData& entry = entries->At(n);
    const engine::JsonData* idCell = entry.Find(AwardPackage::kItemIdKey);
    const engine::JsonData* countCell = entry.Find(AwardPackage::kCountKey);
    const std::uint32_t itemId = idCell ? idCell->GetUInt() : 0;
    engine::GameObject* item = slot->FindChild("Item" + std::to_string(n));
    switch (bag->GetItemTypeById(itemId)) {
      case ItemType::Ghost: {
        const auto found = record->ghostData.find(std::to_string(itemId));
        // The ghost's item is switched on only while its count is below the found mark; otherwise
        // it keeps the state it has in the template.
        if (found == record->ghostData.end() || found->second < GhostCheck::FoundMarkNum) SetActive(item, true);
        break;
      }
      case ItemType::Avatar:
        break;
      default: {
        if (auto* image = item ? item->GetComponent<engine::Image>() : nullptr) image->SetSprite(bag->GetItemTypeIconById(itemId));
        engine::GameObject* count = slot->FindChild("Count" + std::to_string(n));
        if (auto* text = count ? count->GetComponent<engine::Text>() : nullptr)
          text->SetText("x" + std::to_string(countCell ? countCell->GetLong() : 0));
      }
    }
  }
}

void PerDaySignWindow::OnAwardButtonClick(const std::string& multiple) {
  const PlayerData* record = CurrentRecord();
  const int times = SettingNumber<int>({multiple}, 0).value_or(0);
  // Only the doubled claim without the advert ticket has to go through an advert. The plain claim,
  // and the doubled one with a ticket, are booked at once.
  if (multiple != "2" || (record && record->infiniteAdTicket)) {
    Claim(times);
    return;
  }
  PlayRewardedAdvert(this, FollowWatchAdType::PeyDaySign, [this] { Claim(2); });
}

void PerDaySignWindow::Claim(int multiple) {
  PlayerData* record = CurrentRecord();
  IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get();
  const engine::JsonData* days = DayTable();
  // During the fade the window still exists, so the mClosing test stops a late click or advert
  // from claiming through it.
  if (!record || !pipeline || !days || mClosing) return;
  // Today may have been claimed since the window opened (another window, a late advert).
  if (!record->CheckSignStatus()) {
    engine::Debug::LogWarning("PerDaySign: today is claimed already");
    return;
  }
  // The day is worked out before SignToday changes the record: with 2 days signed it is 3, which
  // takes row "3" and slot AwardList[2].
  const std::int32_t day = record->GetSignNum() + 1;
  const engine::JsonData* row = days->Find(std::to_string(day));
  if (!row) {
    engine::Debug::LogError("PerDaySign: no DayDay row for day " + std::to_string(day));
    return;
  }
  // The day is recorded only after its row was found, so a missing row does not use up the day,
  // and before the package is booked.
  record->SignToday(day);
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnSignIn(day, multiple);
  pipeline->ShowAndAddAwardToPlayerDataByPackageId(SheetText(*row, "PackageId"), ResChangeLocation::PerDaySign, {}, multiple, true);
  mCanSign = false;
  if (engine::GameObject* slot = static_cast<std::size_t>(day - 1) < AwardList.size() ? AwardList[day - 1].get() : nullptr) {
    SetActive(slot->FindChild("Signed"), true);
    SetActive(slot->FindChild("Selected"), false);
  }
  SetActive(ButtonParent.get(), false);
  SetActive(TomorrowText.get(), true);
  mFunc();
  // A claim destroys the window directly, without the fade that DelayDestroy plays.
  engine::Destroy(gameObject());
}

void PerDaySignWindow::DelayDestroy() {
  if (mClosing) return;
  // Set before the coroutine starts, so a second close click or back press cannot start another
  // fade.
  mClosing = true;
  if (RootTweenScale) {
    RootTweenScale->SetTweenFactor(1.0f);
    RootTweenScale->PlayReverse();
  }
  engine::StartCoroutine(this, FadeOutAndDestroy(this, RootTweenAlpha.get()));
}

}  // namespace vh
