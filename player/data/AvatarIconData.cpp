/*
 * Maps slot numbers onto the five part fields, so that callers can read, replace and compare an
 * avatar's parts by index. Reads treat a slot outside 0 to 3 as the background, whereas writes go
 * through Slot, which answers null outside 0 to 4 so that nothing is overwritten.
 */
#include "player/data/AvatarIconData.h"

#include "player/data/BagManager.h"

namespace vh {

std::uint32_t AvatarIconData::GetItem(int slot) const {
  switch (slot) {
    case 0: return Head;
    case 1: return Hat;
    case 2: return Body;
    case 3: return Prop;
    default: return BG;
  }
}

std::uint32_t AvatarIconData::GetDefaultItem(int slot) {
  switch (slot) {
    case 0: return DefaultAvatar::Default_Head;
    case 1: return DefaultAvatar::Default_Hat;
    case 2: return DefaultAvatar::Default_Body;
    case 3: return DefaultAvatar::Default_Prop;
    default: return DefaultAvatar::Default_BG;
  }
}

std::uint32_t* AvatarIconData::Slot(int slot) {
  switch (slot) {
    case 0: return &Head;
    case 1: return &Hat;
    case 2: return &Body;
    case 3: return &Prop;
    case 4: return &BG;
    default: return nullptr;
  }
}

std::uint32_t AvatarIconData::SetItem(std::uint32_t itemId) {
  BagManager* bag = BagManager::GetSingleton();
  const BagTemplateItem* item = bag ? bag->GetItem(itemId) : nullptr;
  if (!item) return 0;
  // SubType counts from 1 and slots from 0: SubType 3 gives slot 2, the body. SubType 0 gives slot
  // -1, which Slot turns down.
  std::uint32_t* slot = Slot(item->SubType - 1);
  if (!slot) return BG;
  std::uint32_t previous = *slot;
  *slot = itemId;
  return previous;
}

void AvatarIconData::SetItem(std::uint32_t itemId, int slot) {
  if (std::uint32_t* target = Slot(slot)) *target = itemId;
}

bool AvatarIconData::Equal(const AvatarIconData& other) const {
  return Head == other.Head && Hat == other.Hat && Body == other.Body && Prop == other.Prop && BG == other.BG;
}

// Since 0 marks an empty slot, an id of 0 matches whenever one of the parts is empty.
bool AvatarIconData::CheckItemInIcon(std::uint32_t itemId) const {
  return Head == itemId || Hat == itemId || Body == itemId || Prop == itemId || BG == itemId;
}

}  // namespace vh
