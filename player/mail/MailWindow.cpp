/*
 * Runs the mailbox as a list view and a single detail that takes its place. OnCreated builds the
 * announcement entry and asks MailBox for the mails, and ShowList adds a row for each. A tap
 * builds a detail object and gives it to ShowDetail; CloseDetail goes back to the list.
 * mCurrentDetailItem decides which view is open. The callbacks given to MailBox hold a Ref to the
 * window and test it, since the window may be gone when they run.
 */
#include "player/mail/MailWindow.h"

#include "core/config/ConfigManager.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/object/World.h"
#include "player/mail/AnnouncementItem.h"
#include "player/mail/MailBox.h"
#include "player/mail/MailItem.h"
#include "player/mail/MailItemDetail.h"

namespace vh {
namespace {

constexpr const char* kAnnouncementTemplate = "AnnouncementItem";
constexpr const char* kAnnouncementDetailTemplate = "AnnouncementItemDetail";
constexpr const char* kMailItemTemplate = "MailItem";
constexpr const char* kMailDetailTemplate = "MailItemDetail";

void SetActive(engine::Component* component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

}  // namespace

void MailWindow::GetMailState(WindowBase* parent, std::function<void(bool)> finished) {
  engine::Ref<WindowBase> alive(parent);
  MailBox::GetMailState([alive, finished = std::move(finished)](bool fresh) {
    if (alive && finished) finished(fresh);
  });
}

bool MailWindow::OnCreated(const WindowParams&) {
  using Handler = DynamicEventGameObject::PointerEventDataHandler;
  if (engine::GameObject* entry = CreateUI(kAnnouncementTemplate, Table.get())) {
    mAnnouncementItem = entry->GetComponent<AnnouncementItem>();
    engine::Ref<MailWindow> self(this);
    engine::Ref<engine::GameObject> entryRef(entry);
    if (mAnnouncementItem)
      mAnnouncementItem->Initial(Action([self, entryRef] {
        // Taps are wired up by the action handed to Initial, so the entry does not answer them
        // before that action has run.
        if (self && entryRef) DynamicEventGameObject::Get(entryRef.get())->Click.Add(Handler::Bind(self.get(), &MailWindow::Announcement_Click));
      }));
  }
  if (BackButton) BackButton->Click.Add(Handler::Bind(this, &MailWindow::BackButton_Click));
  // The window starts in the list view, the state CloseDetail restores.
  SetActive(BackButton.get(), false);
  SetActive(DetailScrollView.get(), false);
  engine::Ref<MailWindow> self(this);
  MailBox::LoadMailList([self] {
    if (self) self->ShowList();
  });
  const ConfigManager* config = ConfigManager::GetSingleton();
  const std::string announcement = config ? config->GetString(MailBox::kAnnouncementUrlKey, "") : std::string();
  if (!announcement.empty()) {
    // Opening the mailbox counts as seeing the announcement.
    engine::PlayerPrefs::SetString(MailBox::kReadAnnounceKey, announcement);
    engine::PlayerPrefs::Save();
  }
  return true;
}

void MailWindow::ShowList() {
  for (const MailData& mail : MailBox::MailList()) {
    engine::GameObject* row = CreateUI(kMailItemTemplate, Table.get());
    MailItem* item = row ? row->GetComponent<MailItem>() : nullptr;
    // A row without its object or component is skipped, and the mails after it still get theirs.
    if (!item) continue;
    item->Initial(mail);
    engine::Ref<MailWindow> self(this);
    engine::Ref<MailItem> tapped(item);
    DynamicEventGameObject::Get(row)->Click.Add(DynamicEventGameObject::PointerEventDataHandler([self, tapped](engine::PointerEventData&) {
      if (self && tapped) self->MailItem_Click(*tapped);
    }));
  }
}

void MailWindow::MailItem_Click(const MailItem& row) {
  // The shared record knows whether the mail was claimed since its row was made.
  const MailData* shared = MailBox::Find(row.data().id);
  // If MailBox no longer has the id, the row's own copy is shown.
  const MailData mail = shared ? *shared : row.data();
  engine::GameObject* detail = CreateUI(kMailDetailTemplate, nullptr);
  MailItemDetail* item = detail ? detail->GetComponent<MailItemDetail>() : nullptr;
  if (!item) return;
  item->Initial(mail, [this](const MailData& claimed, MailItemDetail* from) { ReceiveMail(claimed, from); });
  ShowDetail(detail);
}

void MailWindow::Announcement_Click(engine::PointerEventData&) {
  if (!mAnnouncementItem || !mAnnouncementItem->AnnouncementXmlDoc()) return;
  engine::GameObject* detail = CreateUI(kAnnouncementDetailTemplate, nullptr);
  AnnouncementItemDetail* item = detail ? detail->GetComponent<AnnouncementItemDetail>() : nullptr;
  if (!item) return;
  item->Initial(AnnouncementItem::Section("Detail/Content"));
  ShowDetail(detail);
}

// Takes charge of a newly made detail object: it becomes the open one or is destroyed here.
void MailWindow::ShowDetail(engine::GameObject* detail) {
  if (!detail) return;
  // Only one detail is open at a time. If a second arrives, the first stays and the new one is
  // destroyed.
  if (mCurrentDetailItem) {
    engine::Destroy(detail);
    return;
  }
  mCurrentDetailItem = detail;
  if (DetailTable) detail->transform()->SetParent(DetailTable->transform(), false);
  if (DetailScrollView) DetailScrollView->SetContent(dynamic_cast<engine::RectTransform*>(detail->transform()));
  SetActive(BackButton.get(), true);
  SetActive(DetailScrollView.get(), true);
  SetActive(ListScrollView.get(), false);
}

// Returns whether a detail was open; OnBackClick destroys the window only on false.
bool MailWindow::CloseDetail() {
  if (!mCurrentDetailItem) return false;
  engine::Destroy(mCurrentDetailItem.get());
  // Cleared at once, because ShowDetail turns away any new detail while this is set.
  mCurrentDetailItem = nullptr;
  SetActive(BackButton.get(), false);
  SetActive(DetailScrollView.get(), false);
  SetActive(ListScrollView.get(), true);
  return true;
}

void MailWindow::OnBackClick() {
  if (!CloseDetail()) engine::Destroy(gameObject());
}

void MailWindow::ReceiveMail(const MailData& data, MailItemDetail*) {
  // The claim is judged by the shared record, not the copy passed in: a detail opened before the
  // claim still carries a receiveDate of 0, and a second tap on it would otherwise ask again.
  const MailData* shared = MailBox::Find(data.id);
  if (!shared || !shared->HasUnclaimedAttachments()) return;
  if (WaitImage) WaitImage->SetActive(true);
  engine::Ref<MailWindow> self(this);
  MailBox::Claim(data.id, [self](MailBox::ClaimResult) {
    // The wait image goes for every result, as the result itself is not looked at here.
    if (self && self->WaitImage) self->WaitImage->SetActive(false);
  });
}

}  // namespace vh
