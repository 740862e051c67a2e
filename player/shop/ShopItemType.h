#pragma once
// The confirm dialogs' products; each value is also the pay id of its product.
namespace vh {

enum class GlobalShopItemType : int { Illeagl = 0, LevelAward = 3, SuperGift = 13, Vip = 14, InfiSteamina = 15 };

}  // namespace vh
