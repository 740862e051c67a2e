#pragma once
// Kinds of item ids and the states of unique items, as the item sheet and the record store them.
#include <cstdint>

namespace vh {

enum class ItemType : std::int32_t {
  Error = 0,
  Gold = 1,
  Stamina = 2,
  AdTicket = 3,
  Ghost = 4,
  Exp = 5,
  Hint = 6,
  Diamond = 7,
  Avatar = 10,
  CustomData = 11,
};

enum class BagState : std::int32_t { NotExist = 0, NoAdUnlock = 1, NoPurchase = 2, Purchased = 3 };

// Avatar parts a new player wears; 0 is an empty slot.
struct DefaultAvatar {
  static constexpr std::uint32_t Default_Head = 10001;
  static constexpr std::uint32_t Default_Hat = 0;
  static constexpr std::uint32_t Default_Body = 12001;
  static constexpr std::uint32_t Default_Prop = 0;
  static constexpr std::uint32_t Default_BG = 14001;
};

}  // namespace vh
