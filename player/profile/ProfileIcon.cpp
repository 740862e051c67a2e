/*
 * Draws an avatar slot by slot and remembers the item ids last requested, so unchanged slots are
 * not redrawn. Initial, SetImage and SetItem all end in Draw, which picks the item row, loads its
 * sprite and shows the image or hides it. The remembered record exists only after Initial; before
 * that, each request is drawn.
 */
#include "player/profile/ProfileIcon.h"

#include "platform/object/GameObject.h"
#include "player/data/BagManager.h"
#include "ui/screen/UIUtility.h"

namespace vh {

void ProfileIcon::Initial(const AvatarIconData& iconData) {
  // Drawing comes before storing: with the new record stored first, Draw would find each slot
  // unchanged and leave the images as they were.
  for (int slot = 0; slot < kSlots; ++slot) SetImage(iconData.GetItem(slot), slot);
  if (mIcon)
    mIcon->Copy(iconData);
  else
    mIcon = iconData;
}

void ProfileIcon::SetImage(std::uint32_t itemId, int id) { Draw(itemId, id, GroupName()); }

void ProfileIcon::SetItem(std::uint32_t itemId) {
  const BagManager* bag = BagManager::GetSingleton();
  const BagTemplateItem* item = bag ? bag->GetItem(itemId) : nullptr;
  // Sub types count from 1 and slots from 0: sub type 2 draws into slot 1. A sub type of 0 gives
  // -1, which Draw ignores.
  if (item) SetImage(itemId, item->SubType - 1);
}

void ProfileIcon::Draw(std::uint32_t itemId, int id, const std::string& group) {
  if (id < 0 || id >= kSlots) return;
  if (id == kBackgroundSlot) {
    Clear(id);
    return;
  }
  if (mIcon && mIcon->GetItem(id) == itemId) return;
  // Remembers the id that was asked for, even if the default part ends up being drawn in its
  // place.
  if (mIcon) mIcon->SetItem(itemId, id);
  // Item 0 means an empty slot, so it is hidden and gets no default part.
  if (itemId == 0) {
    Clear(id);
    return;
  }
  const BagManager* bag = BagManager::GetSingleton();
  const BagTemplateItem* item = bag ? bag->GetItem(itemId) : nullptr;
  if (!item || !item->SupportPlatform()) {
    // Only an id without a usable row falls back on the slot's default part.
    const std::uint32_t fallback = AvatarIconData::GetDefaultItem(id);
    item = fallback != 0 && bag ? bag->GetItem(fallback) : nullptr;
    if (!item) {
      Clear(id);
      return;
    }
  }
  engine::Image* image = PlayerPartList[static_cast<std::size_t>(id)].get();
  if (!image) return;
  std::shared_ptr<const engine::Sprite> sprite = UIUtility::CreateSprite(item->ResName, group);
  // A missing sprite hides the slot instead of leaving the previous part visible.
  if (!sprite) {
    Clear(id);
    return;
  }
  image->SetSprite(std::move(sprite));
  image->gameObject()->SetActive(true);
}

// Indexes the list without a range check, so callers must pass a valid slot. It also deactivates
// the object, which Draw switches on again with the next sprite.
void ProfileIcon::Clear(int id) {
  engine::Image* image = PlayerPartList[static_cast<std::size_t>(id)].get();
  if (!image) return;
  image->SetSprite(nullptr);
  image->gameObject()->SetActive(false);
}

}  // namespace vh
