#pragma once
// One furniture variant in the variant choice: its icon, its name and the selected mark.
#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class HomeSelectItem : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "HomeSelectItem";

  engine::Ref<engine::Image> Icon;
  engine::Ref<LanguageTextBox> ItemName;
  engine::Ref<engine::GameObject> Selected;

  void Initial(std::uint32_t itemId);
  void SetSelected(bool selected);

  std::uint32_t ItemId() const { return mItemId; }
  int TextId() const { return mTextId; }
  bool IsSelected() const { return mSelected; }

 private:
  std::uint32_t mItemId = 0;
  int mTextId = 0;
  bool mSelected = false;
};

}  // namespace vh
