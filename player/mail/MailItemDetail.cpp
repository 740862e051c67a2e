/*
 * Fills the view of one mail and passes a tap on its button to the callback given with that mail.
 * The mail is copied, so the callback gets this view's own copy. A mail without a list, or one
 * already received, hides the attachment background, the button and every slot icon.
 */
#include "player/mail/MailItemDetail.h"

#include <algorithm>
#include <string>

#include "platform/object/GameObject.h"
#include "player/data/BagManager.h"
#include "ui/screen/UIUtility.h"

namespace vh {

void MailItemDetail::Initial(const MailData& data, ClaimCallback claim) {
  mData = data;
  mClaim = std::move(claim);
  if (ReceiveMailButton)
    ReceiveMailButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &MailItemDetail::ReceiveMailButton_Click));
  if (ContentText) ContentText->SetText(MailText(data.sender, data.content));
  std::size_t shown = 0;
  if (!data.attachment || data.receiveDate != 0) {
    if (AttachmentBackground) AttachmentBackground->SetActive(false);
    if (ReceiveMailButton) ReceiveMailButton->gameObject()->SetActive(false);
  } else {
    // A list of six gives 4, so the last two are not shown; a list of two gives 2.
    shown = std::min(kSlots, data.attachment->size());
  }
  const BagManager* bag = BagManager::GetSingleton();
  for (std::size_t k = 0; k < kSlots; ++k) {
    engine::Image* icon = AttachmentIcon[k].get();
    engine::Text* count = AttachmentCount[k].get();
    // Testing k < shown first keeps the index inside the list and leaves an absent list unread.
    const BagTemplateItem* item = k < shown && bag ? bag->GetItem((*data.attachment)[k].itemId) : nullptr;
    if (!item) {
      if (icon) icon->gameObject()->SetActive(false);
      continue;
    }
    if (icon) {
      icon->gameObject()->SetActive(true);
      icon->SetSprite(UIUtility::CreateSprite(item->ResName, item->GroupName));
    }
    if (count) {
      count->gameObject()->SetActive(item->Unique == 1);
      count->SetText(std::to_string((*data.attachment)[k].count));
    }
  }
}

void MailItemDetail::ReceiveMailButton_Click(engine::PointerEventData&) {
  if (mClaim) mClaim(mData, this);
}

}  // namespace vh
