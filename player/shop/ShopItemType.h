#pragma once
// The confirm dialogs' products. Each edition numbers them by their pay ids.
#include <optional>

namespace vh {

enum class GlobalShopItemType : int { Illeagl = 0, LevelAward = 3, SuperGift = 13, Vip = 14, InfiSteamina = 15 };
enum class MainlandShopItemType : int { Illeagl = 0, SuperGift = 13, LevelAward = 16, Vip = 26, InfiSteamina = 27 };

// What a dialog kind sells, whatever its edition's number.
enum class ShopProduct { LevelAward, SuperGift, Vip, InfiSteamina };

// The Table/Pay "LogicType" naming the product.
const char* ShopProductName(ShopProduct product);
std::optional<ShopProduct> GlobalShopProduct(int kind);
std::optional<ShopProduct> MainlandShopProduct(int kind);

}  // namespace vh
