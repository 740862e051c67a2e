/*
 * Binds each purchase button to its pay id, then buys through the mainland pay and marks the offer
 * as bought. The handlers capture a Ref to the window and look it up when they run, because a
 * click or a store answer may come after the window has closed.
 */
#include "player/shop/SteaminaNoEnough.h"

#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "player/shop/NewShopWindow.h"

namespace vh {

bool SteaminaNoEnough::OnCreated(const WindowParams&) {
  if (BuyButtons.size() != PayIds.size()) engine::Debug::LogError("SteaminaNoEnough: each purchase button needs one pay id.");
  engine::Ref<SteaminaNoEnough> self(this);
  // Stops at the shorter list: three buttons with two ids leave the third button unbound. The
  // mismatch is logged above, but the window still opens.
  for (std::size_t i = 0; i < BuyButtons.size() && i < PayIds.size(); ++i) {
    if (DynamicEventGameObject* button = BuyButtons[i].get())
      button->Click.Add([self, payId = PayIds[i]](engine::PointerEventData&) {
        if (SteaminaNoEnough* window = self.get()) window->OnBuyClick(payId);
      });
  }
  if (DynamicEventGameObject* close = CloseButton.get())
    close->Click.Add([self](engine::PointerEventData&) {
      if (SteaminaNoEnough* window = self.get()) window->OnClose();
    });
  return true;
}

void SteaminaNoEnough::OnBuyClick(const std::string& payId) {
  engine::Ref<SteaminaNoEnough> self(this);
  // Nothing is passed for failure, as the pay window tells that itself. The text changes only once
  // the store has delivered.
  NewShopWindow::Pay(
      payId,
      [self](const std::string&) {
        SteaminaNoEnough* window = self.get();
        if (!window) return;
        if (LanguageTextBox* text = window->Btn_Text.get()) {
          text->SetTextId(1119);
          text->RefreshText();
        }
        if (engine::Button* buy = window->Btn_Buy.get()) buy->SetInteractable(false);
      },
      nullptr);
}

void SteaminaNoEnough::OnClose() { engine::Destroy(gameObject()); }

}  // namespace vh
