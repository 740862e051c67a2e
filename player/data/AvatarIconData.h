#pragma once
// The equipped avatar parts: five item ids in slot order. Saved as its JSON text in the player
// record and sent in rank entries.
#include <cstdint>
#include <tuple>

#include "platform/data/JsonMembers.h"
#include "player/data/ItemType.h"

namespace vh {

class AvatarIconData {
 public:
  std::uint32_t Head = DefaultAvatar::Default_Head;
  std::uint32_t Hat = DefaultAvatar::Default_Hat;
  std::uint32_t Body = DefaultAvatar::Default_Body;
  std::uint32_t Prop = DefaultAvatar::Default_Prop;
  std::uint32_t BG = DefaultAvatar::Default_BG;

  // Slots 0 .. 3 as listed; any other slot is the background.
  std::uint32_t GetItem(int slot) const;
  static std::uint32_t GetDefaultItem(int slot);
  // Puts the part into the slot its item row names and answers the part that was there; an
  // unknown item answers 0 and changes nothing, a slot outside 1 .. 5 answers the background.
  std::uint32_t SetItem(std::uint32_t itemId);
  // Slots 0 .. 4; any other slot changes nothing.
  void SetItem(std::uint32_t itemId, int slot);
  bool Equal(const AvatarIconData& other) const;
  void Copy(const AvatarIconData& other) { *this = other; }
  bool CheckItemInIcon(std::uint32_t itemId) const;

  static constexpr auto JsonMembers() {
    return std::tuple{engine::JsonField("Head", &AvatarIconData::Head), engine::JsonField("Hat", &AvatarIconData::Hat),
                      engine::JsonField("Body", &AvatarIconData::Body), engine::JsonField("Prop", &AvatarIconData::Prop),
                      engine::JsonField("BG", &AvatarIconData::BG)};
  }

 private:
  std::uint32_t* Slot(int slot);
};

}  // namespace vh
