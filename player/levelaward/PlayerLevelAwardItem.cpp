/*
 * Draws one row of the level award sheet and pays out its normal and token awards. A state is
 * worked out from the player's level, the pass and the claim bits in the bag item's raw data;
 * RefreshUI stores it for drawing, while Claim works it out afresh before paying. Claim then sets
 * the award's bit and redraws. Initial must run first, since it stores the row and hooks up the
 * buttons.
 */
#include "player/levelaward/PlayerLevelAwardItem.h"

#include <string>

#include "core/switch/ServiceProvider.h"
#include "platform/log/Debug.h"
#include "player/award/IAwardPipeline.h"
#include "player/data/BagManager.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/sheets/SheetCell.h"
#include "ui/screen/UIUtility.h"

namespace vh {
namespace {

constexpr const char* kIconGroup = "playerlevelaward";

std::uint32_t RowItemId(const engine::JsonData& row) { return static_cast<std::uint32_t>(SheetNumber(row, "ItemId")); }

// False (logged) when the row's item has no row of the item sheet to keep the claim bits in:
// such an award could be claimed again and again.
bool CanHoldBits(const engine::JsonData& row) {
  const BagManager* bag = BagManager::GetSingleton();
  if (bag && bag->GetItem(RowItemId(row))) return true;
  engine::Debug::LogError("PlayerLevelAward level " + SheetText(row, "Level") + ": item " +
                          SheetText(row, "ItemId") + " cannot hold the claim bits");
  return false;
}

// Bit value 1 is the normal claim and 2 the token claim: 0 means neither, 3 both. A missing bag
// reads as nothing claimed, which is why the state functions ask CanHoldBits first.
std::int32_t RowBits(const engine::JsonData& row) {
  const BagManager* bag = BagManager::GetSingleton();
  return bag ? bag->GetItemRawData(RowItemId(row)) : 0;
}

bool LevelReached(const engine::JsonData& row) {
  // No player record counts as level not reached. The comparison is made in 64 bits and includes
  // the level itself: a level 5 player has reached row 5.
  const PlayerData* record = CurrentRecord();
  return record && static_cast<std::int64_t>(record->level) >= SheetNumber(row, "Level");
}

void ShowSprite(engine::Image* image, const std::string& name) {
  // An empty name leaves the template's picture in place.
  if (image && !name.empty()) image->SetSprite(UIUtility::CreateSprite(name, kIconGroup));
}

}  // namespace

void PlayerLevelAwardItem::Initial(const engine::JsonData& row) {
  mRow = row;
  using Handler = DynamicEventGameObject::PointerEventDataHandler;
  if (HasVipPart()) {
    VipGetAwardButton->Click.Add(Handler::Bind(this, &PlayerLevelAwardItem::VipGetAwardButton_Click));
    ShowSprite(VipGetAwardIcon.get(), SheetText(mRow, "VipIcon"));
    if (VipGetAwardCount) VipGetAwardCount->SetText(SheetText(mRow, "VipShowCount"));
  }
  ShowSprite(GetAwardIcon.get(), SheetText(mRow, "Icon"));
  if (GetAwardButton) GetAwardButton->Click.Add(Handler::Bind(this, &PlayerLevelAwardItem::GetAwardButton_Click));
  if (GetAwardCount) GetAwardCount->SetText(SheetText(mRow, "ShowCount"));
  RefreshUI();
}

PlayerLevelAwardItem::PlayerLevelAwardState PlayerLevelAwardItem::GetAwardState(const engine::JsonData& row) {
  // The level is tested first, so CanHoldBits logs a bad item only for rows the player has
  // reached.
  if (!LevelReached(row) || !CanHoldBits(row)) return PlayerLevelAwardState::Locked;
  return (RowBits(row) & AwardReceived) ? PlayerLevelAwardState::Received : PlayerLevelAwardState::Unlocked;
}

PlayerLevelAwardItem::PlayerLevelAwardState PlayerLevelAwardItem::GetAwardStateVip(const engine::JsonData& row) {
  const PlayerData* record = CurrentRecord();
  // Needs the pass as well as the level. The bits are separate, so raw data 1 gives Received for
  // the normal award and still Unlocked here.
  if (!LevelReached(row) || !record || !record->hollowToken || !CanHoldBits(row)) return PlayerLevelAwardState::Locked;
  return (RowBits(row) & AwardReceivedVip) ? PlayerLevelAwardState::Received : PlayerLevelAwardState::Unlocked;
}

int PlayerLevelAwardItem::GetTextIdByState(PlayerLevelAwardState state) {
  switch (state) {
    case PlayerLevelAwardState::Unlocked:
      return 1225;
    case PlayerLevelAwardState::Received:
      return 1217;
    // Locked and any value outside the enum share the text below.
    case PlayerLevelAwardState::Locked:
      break;
  }
  return 1304;
}

void PlayerLevelAwardItem::RefreshUI() {
  if (PlayerLevelText) PlayerLevelText->SetText(std::to_string(SheetNumber(mRow, "Level")));
  // Without a token part mVipState stays Locked.
  if (HasVipPart()) {
    mVipState = GetAwardStateVip(mRow);
    DrawPart(mVipState, VipGetAwardImage.get(), VipGetAwardText.get());
  }
  mState = GetAwardState(mRow);
  DrawPart(mState, GetAwardImage.get(), GetAwardText.get());
}

void PlayerLevelAwardItem::DrawPart(PlayerLevelAwardState state, engine::Image* image, LanguageTextBox* text) const {
  const auto index = static_cast<std::size_t>(state);
  // The state's number picks the colour; a list too short for it leaves the colour as it is.
  if (image && index < ButtonStateColor.size()) image->SetColor(ButtonStateColor[index]);
  if (!text) return;
  if (engine::Text* label = text->mTextUI.get(); label && index < ButtonTextColor.size())
    label->SetColor(ButtonTextColor[index]);
  text->SetTextId(GetTextIdByState(state));
}

void PlayerLevelAwardItem::GetAwardButton_Click(engine::PointerEventData&) { Claim(false); }
void PlayerLevelAwardItem::VipGetAwardButton_Click(engine::PointerEventData&) { Claim(true); }

void PlayerLevelAwardItem::Claim(bool vip) {
  // Taken from the record and not from mState, which may date from an earlier redraw. Once the bit
  // is set, another click stops here.
  const PlayerLevelAwardState state = vip ? GetAwardStateVip(mRow) : GetAwardState(mRow);
  if (state != PlayerLevelAwardState::Unlocked) return;
  IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get();
  BagManager* bag = BagManager::GetSingleton();
  // Checked before paying, because without a bag the award could not be marked as claimed.
  if (!pipeline || !bag) {
    engine::Debug::LogError("PlayerLevelAward: no award pipeline, nothing claimed");
    return;
  }
  const std::string packageId = SheetText(mRow, vip ? "VipPackageId" : "PackageId");
  pipeline->ShowAndAddAwardToPlayerDataByPackageId(packageId, ResChangeLocation::PlayerLevelAward, {}, 1, true);
  // Each claim adds its own bit: the other award's bit stays whatever this row shows of it.
  const std::uint32_t itemId = RowItemId(mRow);
  (void)bag->SetItemRawData(itemId, bag->GetItemRawData(itemId) | (vip ? AwardReceivedVip : AwardReceived));
  RefreshUI();
}

}  // namespace vh
