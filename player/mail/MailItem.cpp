/*
 * Fills one mailbox row from a mail; the gift icon replaces the plain one while attachments are
 * unclaimed.
 */
#include "player/mail/MailItem.h"

#include "platform/object/GameObject.h"

namespace vh {

void MailItem::Initial(const MailData& data) {
  mData = data;
  if (TitleText) TitleText->SetText(MailText(data.sender, data.title));
  const bool gift = data.HasUnclaimedAttachments();
  if (GiftIcon) GiftIcon->SetActive(gift);
  if (Icon) Icon->SetActive(!gift);
}

}  // namespace vh
