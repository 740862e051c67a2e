#pragma once
// One row of the furniture list: the furniture's icon and name and the place's state, whose text
// id is the state itself; its colour is StateColor[state id mod the number of colours].
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class HomeFurnitureItem : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "HomeFurnitureItem";

  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Image> StateImage;
  engine::Ref<LanguageTextBox> State;
  engine::Ref<LanguageTextBox> ItemName;
  std::vector<engine::Color> StateColor;

  void Initial(std::uint32_t itemId, int stateId);

  std::uint32_t ItemId() const { return mItemId; }
  int TextId() const { return mTextId; }
  int StateId() const { return mStateId; }

 private:
  std::uint32_t mItemId = 0;
  int mTextId = 0;
  int mStateId = 0;
};

}  // namespace vh
