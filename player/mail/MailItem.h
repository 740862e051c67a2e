#pragma once
// One row of the mailbox: the mail's title and whether it still holds attachments.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "player/mail/MailData.h"

namespace vh {

class MailItem : public engine::Component {
 public:
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::GameObject> Icon;
  engine::Ref<engine::GameObject> GiftIcon;

  void Initial(const MailData& data);
  const MailData& data() const { return mData; }

 private:
  MailData mData;
};

}  // namespace vh
