/*
 * Writes the store's formatted price, stripped of letters, to a label; a missing player or product
 * leaves it unchanged.
 */
#include "player/shop/GlobalItemPrice.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "player/myself/Myself.h"

namespace vh {

std::string GlobalItemPrice::WithoutLetters(const std::string& formattedPrice) {
  std::string price = formattedPrice;
  // Only ASCII letters go; spaces and currency symbols stay, so "EUR 4.99" becomes " 4.99".
  std::erase_if(price, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
  return price;
}

void GlobalItemPrice::Initial(const std::string& productId) {
  const Myself* myself = Myself::GetSingleton();
  const PayProductInfo* product = myself ? myself->GetProductItem(productId) : nullptr;
  if (!product) return;
  const std::string price = WithoutLetters(product->FormattedPrice());
  engine::Debug::Log(price);
  if (LanguageTextBox* label = Price.get()) label->SetText(price);
}

}  // namespace vh
