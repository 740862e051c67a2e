#pragma once
// A price label that shows the store's own price of a game product, letters removed
// ("US$4.99" shows as "$4.99"). Without the store's product the label keeps its template text.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class GlobalItemPrice : public engine::Component {
 public:
  std::string ProductId;
  engine::Ref<LanguageTextBox> Price;

  void Initial() { Initial(ProductId); }
  void Initial(const std::string& productId);

  // The price without the letters a to z of either case.
  static std::string WithoutLetters(const std::string& formattedPrice);
};

}  // namespace vh
