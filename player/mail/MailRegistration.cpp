/*
 * Registers the mail window, its rows and its detail views with the component registry. Each entry
 * pairs a type name with field names and the member pointers they stand for, so a renamed member
 * needs its pointer changed here while the registered string can stay.
 */
#include "player/mail/MailRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/mail/AnnouncementItem.h"
#include "player/mail/MailItem.h"
#include "player/mail/MailItemDetail.h"
#include "player/mail/MailWindow.h"

namespace vh {

void RegisterMailComponents(engine::Registry& registry) {
  using engine::Field;
  // IsFullScreenWindow belongs to the base class, so its pointer is taken from WindowBase and
  // listed beside the window's own fields.
  registry.Register<MailWindow>(
      "MailWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("ListScrollView", &MailWindow::ListScrollView),
       Field("DetailScrollView", &MailWindow::DetailScrollView), Field("Table", &MailWindow::Table),
       Field("DetailTable", &MailWindow::DetailTable), Field("BackButton", &MailWindow::BackButton),
       Field("WaitImage", &MailWindow::WaitImage)});
  registry.Register<MailItem>("MailItem", {Field("TitleText", &MailItem::TitleText), Field("Icon", &MailItem::Icon),
                                           Field("GiftIcon", &MailItem::GiftIcon)});
  // AttachmentIcon and AttachmentCount are arrays of kSlots references, and each is registered
  // whole, as one field.
  registry.Register<MailItemDetail>(
      "MailItemDetail",
      {Field("ContentText", &MailItemDetail::ContentText), Field("AttachmentIcon", &MailItemDetail::AttachmentIcon),
       Field("AttachmentCount", &MailItemDetail::AttachmentCount),
       Field("AttachmentBackground", &MailItemDetail::AttachmentBackground),
       Field("ReceiveMailButton", &MailItemDetail::ReceiveMailButton)});
  registry.Register<AnnouncementItem>("AnnouncementItem", {Field("TitleText", &AnnouncementItem::TitleText),
                                                           Field("ContentText", &AnnouncementItem::ContentText),
                                                           Field("WaitIcon", &AnnouncementItem::WaitIcon)});
  registry.Register<AnnouncementItemDetail>("AnnouncementItemDetail", {Field("ContentText", &AnnouncementItemDetail::ContentText)});
}

}  // namespace vh
