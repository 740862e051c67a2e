/*
 * Chooses the buy button's text for a product that is not owned yet. The switch has no default, so
 * a new ShopProduct needs its own case or the button keeps its earlier text.
 */
#include "player/shop/ShopDialogWindow.h"

namespace vh {

void ShopDialogWindow::ShowNotBought(ShopProduct product) {
  LanguageTextBox* text = Btn_Text.get();
  if (!text) return;
  switch (product) {
    case ShopProduct::SuperGift:
      text->SetTextId(1053);
      break;
    case ShopProduct::LevelAward:
      text->SetTextId(1055);
      break;
    case ShopProduct::Vip:
      text->SetTextId(1424);
      break;
    case ShopProduct::InfiSteamina:
      text->SetTextId(1052);
      break;
  }
  text->RefreshText();
}

}  // namespace vh
