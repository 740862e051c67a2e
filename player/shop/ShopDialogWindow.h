#pragma once
// The mainland shop's confirm dialog: the global dialog's content, with the edition's product
// numbers, the purchase's price told by the buy button's own text, and the mainland pay.
#include "player/shop/GlobalShopDialogWindow.h"

namespace vh {

class ShopDialogWindow : public GlobalShopDialogWindow {
 public:
  static constexpr const char* kWindowName = "ShopDialogWindow";

 protected:
  std::optional<ShopProduct> Product() const override { return MainlandShopProduct(Kind()); }
  PayEdition Edition() const override { return PayEdition::Mainland; }
  void ShowNotBought(ShopProduct product) override;
  engine::GameObject* LevelAwardHiddenDescription() const override {
    return DescriNoAdOrTime ? DescriNoAdOrTime->gameObject() : nullptr;
  }
};

}  // namespace vh
