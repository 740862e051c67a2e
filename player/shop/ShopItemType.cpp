/*
 * Translates each edition's dialog numbers into one shared product enum, so that later code need
 * not know the edition. The same number can mean different things: 13 is SuperGift in both, but 14
 * is Vip only in the global numbering and yields nullopt in the mainland one.
 */
#include "player/shop/ShopItemType.h"

namespace vh {

const char* ShopProductName(ShopProduct product) {
  switch (product) {
    case ShopProduct::LevelAward:
      return "LevelAward";
    case ShopProduct::SuperGift:
      return "SuperGift";
    case ShopProduct::Vip:
      return "Vip";
    case ShopProduct::InfiSteamina:
      return "InfiSteamina";
  }
  // Reached only by a value outside the enum; a new product needs a case above.
  return "";
}

std::optional<ShopProduct> GlobalShopProduct(int kind) {
  // The cast accepts any int because the enum's underlying type is fixed. Numbers without a case,
  // 0 among them, end in the default as nullopt.
  switch (static_cast<GlobalShopItemType>(kind)) {
    case GlobalShopItemType::LevelAward:
      return ShopProduct::LevelAward;
    case GlobalShopItemType::SuperGift:
      return ShopProduct::SuperGift;
    case GlobalShopItemType::Vip:
      return ShopProduct::Vip;
    case GlobalShopItemType::InfiSteamina:
      return ShopProduct::InfiSteamina;
    default:
      return std::nullopt;
  }
}

std::optional<ShopProduct> MainlandShopProduct(int kind) {
  switch (static_cast<MainlandShopItemType>(kind)) {
    case MainlandShopItemType::LevelAward:
      return ShopProduct::LevelAward;
    case MainlandShopItemType::SuperGift:
      return ShopProduct::SuperGift;
    case MainlandShopItemType::Vip:
      return ShopProduct::Vip;
    case MainlandShopItemType::InfiSteamina:
      return ShopProduct::InfiSteamina;
    default:
      return std::nullopt;
  }
}

}  // namespace vh
