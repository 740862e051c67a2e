/*
 * Draws one avatar part and carries out what its button means in the part's current state:
 * explain, unlock by advert, buy or wear. The state lives in BagManager and the worn part in the
 * player's record; the entry keeps only a copy of the row. SetData stores the row, Refresh draws
 * from the state, and Button_Click reads the state afresh before it acts. Actions that change
 * something end in Refresh, and those that may outlive the entry hold it through a Ref.
 */
#include "player/wardrobe/ProfileAvatarItem.h"

#include <charconv>

#include "core/events/GameFollow.h"
#include "platform/ui/SpriteFromAsset.h"
#include "player/data/BagManager.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/gifts/RewardedAdvert.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/MsgBox.h"

namespace vh {
namespace {

constexpr const char* kIconGroup = "profile";
// Positions in UsedColor, the background colours for an unworn and a worn part.
constexpr std::size_t kNormalBackground = 0;
constexpr std::size_t kWornBackground = 1;

// The whole text as a decimal integer, or none.
std::optional<int> IntegerOf(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // Trailing characters reject the text as a whole: "12" gives 12, while "12a" and an empty text
  // give none. A number too large for int fails as well.
  if (text.empty() || error != std::errc{} || at != end) return std::nullopt;
  return value;
}

// Either a price of 0 or a currency id of 0 makes the part free.
bool IsFree(const BagTemplateItem& item) { return item.Value == 0 || item.ValueType == 0; }

std::uint32_t PlayerLevel() {
  const PlayerData* record = CurrentRecord();
  // Without a record the level is 0, so a part that requires level 1 or more stays locked.
  return record ? record->level : 0;
}

bool IsWorn(std::uint32_t itemId) {
  PlayerData* record = CurrentRecord();
  return record && record->GetIcon().CheckItemInIcon(itemId);
}

void SetActive(engine::Component* component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

}  // namespace

void ProfileAvatarItem::Initial() {
  using Handler = DynamicEventGameObject::PointerEventDataHandler;
  if (Button) Button->Click.Add(Handler::Bind(this, &ProfileAvatarItem::Button_Click));
  if (BackgroundButton) {
    BackgroundButton->MouseDown.Add(Handler::Bind(this, &ProfileAvatarItem::BackgroundButton_MouseDown));
    BackgroundButton->MouseUp.Add(Handler::Bind(this, &ProfileAvatarItem::BackgroundButton_MouseUp));
  }
}

void ProfileAvatarItem::SetData(const BagTemplateItem& item) {
  // The icon and texts are set only when the entry takes another part. The state can change for
  // the same part, so Refresh runs in both cases.
  if (!mItem || mItem->ItemId != item.ItemId) {
    mItem = item;
    if (Icon) Icon->SetSprite(UIUtility::CreateSprite(item.ResName, kIconGroup));
    if (NameTextId) NameTextId->SetTextId(item.ItemTextId);
    if (NewItemText) {
      const std::optional<int> label = IntegerOf(item.Data);
      if (label) NewItemText->SetTextId(*label);
      // Data that is not a number hides the label, which may still be visible from the previous
      // part.
      SetActive(NewItemText.get(), label.has_value());
    }
  }
  Refresh();
}

void ProfileAvatarItem::Refresh() {
  BagManager* bag = BagManager::GetSingleton();
  if (!mItem || !bag) return;
  BagState state = bag->GetItemState(mItem->ItemId);
  // A free part needs no purchase: it is owned from its first display on.
  if (state == BagState::NoPurchase && IsFree(*mItem)) {
    (void)bag->SetItemState(mItem->ItemId, BagState::Purchased);
    state = BagState::Purchased;
  }
  // The state's numeric value indexes StateColors and StateSprite, so those lists must follow the
  // order of BagState.
  const auto look = static_cast<std::size_t>(state);
  ShowState(look, kNormalBackground);
  switch (state) {
    case BagState::NotExist:
      SetNoClick(IntegerOf(mItem->Data).value_or(0), {});
      break;
    case BagState::NoAdUnlock:
      // The level comes before the advert: at level 3, a part requiring 5 shows the level text
      // with "5" and no advert mark.
      if (PlayerLevel() < mItem->RequireLevel) {
        SetNoClick(kLevelLockedTextId, {std::to_string(mItem->RequireLevel)});
        break;
      }
      if (ButtonText) {
        ButtonText->SetParams({});
        ButtonText->SetTextId(kAdvertUnlockTextId);
      }
      SetActive(ButtonText.get(), true);
      if (ButtonADImage) ButtonADImage->SetActive(true);
      SetActive(ButtonValue.get(), false);
      SetActive(ButtonValueIcon.get(), false);
      break;
    case BagState::NoPurchase:
      if (ButtonValue) ButtonValue->SetText(std::to_string(mItem->Value));
      if (ButtonValueIcon) ButtonValueIcon->SetSprite(bag->GetItemTypeIconById(mItem->ValueType));
      SetActive(ButtonValue.get(), true);
      SetActive(ButtonValueIcon.get(), true);
      SetActive(ButtonText.get(), false);
      if (ButtonADImage) ButtonADImage->SetActive(false);
      break;
    case BagState::Purchased:
      if (IsWorn(mItem->ItemId)) {
        SetNoClick(kWornTextId, {});
        ShowState(look, kWornBackground);
      } else {
        SetNoClick(kWearTextId, {});
        // Purchased covers two looks, so an owned part that is not worn replaces the look drawn
        // above with one of its own.
        ShowState(kOwnedNotWorn, kNormalBackground);
      }
      break;
  }
}

void ProfileAvatarItem::ShowState(std::size_t look, std::size_t background) {
  if (ButtonImage) {
    // A list too short for the look leaves the previous colour or sprite in place.
    if (look < StateColors.size()) ButtonImage->SetColor(StateColors[look]);
    if (look < StateSprite.size() && StateSprite[look])
      ButtonImage->SetSprite(engine::MakeSprite(*StateSprite[look].asset, StateSprite[look].group));
  }
  if (BackgroundImage && background < UsedColor.size()) BackgroundImage->SetColor(UsedColor[background]);
}

void ProfileAvatarItem::SetNoClick(int textId, std::vector<std::string> param) {
  if (ButtonText) {
    // Parameters are replaced even by an empty list, so that a level number from an earlier state
    // does not linger.
    ButtonText->SetParams(std::move(param));
    ButtonText->SetTextId(textId);
  }
  SetActive(ButtonText.get(), true);
  if (ButtonADImage) ButtonADImage->SetActive(false);
  SetActive(ButtonValue.get(), false);
  SetActive(ButtonValueIcon.get(), false);
}

void ProfileAvatarItem::Button_Click(engine::PointerEventData&) {
  const BagManager* bag = BagManager::GetSingleton();
  if (!mItem || !bag) return;
  switch (bag->GetItemState(mItem->ItemId)) {
    case BagState::NotExist:
      if (mItem->DescriptionTextId > 0) MsgBox::Show(mItem->DescriptionTextId);
      break;
    case BagState::NoAdUnlock:
      UnlockByAdvert();
      break;
    case BagState::NoPurchase:
      Buy();
      break;
    case BagState::Purchased:
      Wear();
      break;
  }
}

void ProfileAvatarItem::UnlockByAdvert() {
  // Repeats the level test of Refresh, because the button still receives clicks on a locked part.
  if (PlayerLevel() < mItem->RequireLevel) return;
  const std::uint32_t itemId = mItem->ItemId;
  // An advert makes a free part owned at once; a part with a price only moves on to NoPurchase and
  // must still be bought.
  const BagState unlocked = IsFree(*mItem) ? BagState::Purchased : BagState::NoPurchase;
  // The unlock is stored even when the entry is gone by the time the advert has played: the
  // player watched it. The entry is redrawn only while it lives and still shows the part.
  engine::Ref<ProfileAvatarItem> self(this);
  PlayRewardedAdvert(nullptr, FollowWatchAdType::Avatar, [self, itemId, unlocked] {
    // Uses the copied id, not mItem, since the entry may show another part by now.
    if (BagManager* bag = BagManager::GetSingleton()) (void)bag->SetItemState(itemId, unlocked);
    ProfileAvatarItem* item = self.get();
    if (item && item->mItem && item->mItem->ItemId == itemId) item->Refresh();
  });
}

void ProfileAvatarItem::Buy() {
  Player* player = CurrentPlayer();
  BagManager* bag = BagManager::GetSingleton();
  // The price is negated below, so a negative one would add currency instead of taking it.
  if (mItem->Value < 0 || !player || !bag) return;
  if (mItem->ValueType == BagManager::FixedItemId_Diamond) {
    // The part is marked as owned only once the payment has succeeded; a refused payment shows the
    // message and leaves the state alone.
    if (!player->AddDiamond(-mItem->Value, ResChangeLocation::ProfileAvatar))
      MsgBox::Show(kTooFewDiamondsTextId);
    else
      (void)bag->SetItemState(mItem->ItemId, BagState::Purchased);
  } else if (mItem->ValueType == BagManager::FixedItemId_Gold) {
    if (!player->AddGold(-mItem->Value, ResChangeLocation::ProfileAvatar))
      MsgBox::Show(kTooFewGoldTextId);
    else
      (void)bag->SetItemState(mItem->ItemId, BagState::Purchased);
  } else {
    // A price in another currency cannot be paid here, and nothing changes.
    return;
  }
  Refresh();
}

void ProfileAvatarItem::Wear() {
  PlayerData* record = CurrentRecord();
  if (!record || IsWorn(mItem->ItemId)) return;
  // SetIcon returns the id of the part it replaced, which the dress event reports along with the
  // new one.
  const std::uint32_t replaced = record->SetIcon(mItem->ItemId);
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnAvatarDress(mItem->ItemId, replaced);
  // Taken before DataChange, whose handlers may destroy this entry; after the call it is reached
  // only through the Ref.
  engine::Ref<ProfileAvatarItem> self(this);
  DataChange.Invoke(this);
  // The node's redraw may have handed this entry another row; it is redrawn as it now stands.
  if (ProfileAvatarItem* item = self.get()) item->Refresh();
}

}  // namespace vh
