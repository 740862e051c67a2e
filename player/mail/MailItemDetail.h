#pragma once
// The text of one mail with up to four attachment slots and the button that claims them all.
#include <array>
#include <functional>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/mail/MailData.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

class MailItemDetail : public engine::Component {
 public:
  using ClaimCallback = std::function<void(const MailData&, MailItemDetail*)>;
  static constexpr std::size_t kSlots = 4;

  engine::Ref<engine::Text> ContentText;
  std::array<engine::Ref<engine::Image>, kSlots> AttachmentIcon;
  std::array<engine::Ref<engine::Text>, kSlots> AttachmentCount;
  engine::Ref<engine::GameObject> AttachmentBackground;
  engine::Ref<DynamicEventGameObject> ReceiveMailButton;

  void Initial(const MailData& data, ClaimCallback claim);
  void ReceiveMailButton_Click(engine::PointerEventData&);
  const MailData& data() const { return mData; }

 private:
  MailData mData;
  ClaimCallback mClaim;
};

}  // namespace vh
