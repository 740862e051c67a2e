#pragma once
// The mailbox: the announcement entry, then the player's mails newest first; a tap on a mail
// shows its text and attachments with the claim button, the back key leaves the detail first.
#include <functional>

#include "platform/object/Ref.h"
#include "platform/ui/ScrollRect.h"
#include "player/mail/MailData.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class AnnouncementItem;
class MailItem;
class MailItemDetail;

class MailWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "MailWindow";
  static constexpr const char* kUIGroup = "mail";

  engine::Ref<engine::ScrollRect> ListScrollView;
  engine::Ref<engine::ScrollRect> DetailScrollView;
  engine::Ref<engine::GameObject> Table;
  engine::Ref<engine::GameObject> DetailTable;
  engine::Ref<DynamicEventGameObject> BackButton;
  engine::Ref<engine::GameObject> WaitImage;

  // Whether the mail icon shows its dot; finished runs only while parent is alive.
  static void GetMailState(WindowBase* parent, std::function<void(bool)> finished);

  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override;

  void ShowDetail(engine::GameObject* detail);
  bool CloseDetail();
  void ReceiveMail(const MailData& data, MailItemDetail* item);

  engine::GameObject* currentDetail() const { return mCurrentDetailItem.get(); }
  AnnouncementItem* announcement() const { return mAnnouncementItem.get(); }

 private:
  void ShowList();
  void MailItem_Click(const MailItem& row);
  void Announcement_Click(engine::PointerEventData&);
  void BackButton_Click(engine::PointerEventData&) { CloseDetail(); }

  engine::Ref<AnnouncementItem> mAnnouncementItem;
  engine::Ref<engine::GameObject> mCurrentDetailItem;
};

}  // namespace vh
