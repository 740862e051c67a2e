/*
 * Loads one announcement document for the whole process and shows its title and content in the
 * current language. Initial builds at once when the document is there; otherwise it queues a
 * callback and starts the fetch unless one is running. The fetch runs on the window manager,
 * repeats until a document parses, adopts it and then calls the queued items. The document, the
 * task and the queue are function-local statics shared by all items, and Reset clears them.
 */
#include "player/mail/AnnouncementItem.h"

#include <functional>
#include <vector>

#include "core/config/ConfigManager.h"
#include "core/net/IHttpClient.h"
#include "core/net/WaitForHttp.h"
#include "core/startup/GlobalObjects.h"
#include "core/storage/XmlText.h"
#include "platform/device/SystemLanguage.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "player/mail/MailBox.h"
#include "player/mail/RetryWait.h"
#include "ui/text/LanguageText.h"
#include "ui/windows/WindowManager.h"

namespace vh {
namespace {

constexpr int kFetchTimeoutSeconds = 5;

// The one fetch of the process; items that want the document wait for it.
struct Fetch {
  engine::TaskHandle task;
  std::vector<std::function<void()>> waiting;
};

Fetch& Pending() {
  static Fetch fetch;
  return fetch;
}

std::string LanguageName() {
  const LanguageText* texts = LanguageText::GetSingleton();
  return std::string(engine::SystemLanguageName(texts ? texts->CurrentLanguage() : engine::SystemLanguage::English));
}

void SetText(engine::Text* text, const pugi::xml_node& element, const std::string& path) {
  if (!element) engine::Debug::LogError("Announcement: no " + path + " for " + LanguageName());
  if (text) text->SetText(element ? element.text().get() : "");
}

}  // namespace

std::shared_ptr<pugi::xml_document>& AnnouncementItem::Document() {
  static std::shared_ptr<pugi::xml_document> document;
  return document;
}

// The task is stopped before its handle is overwritten, since the handle is what stops it.
void AnnouncementItem::Reset() {
  engine::StopCoroutine(Pending().task);
  Pending() = {};
  Document().reset();
}

std::string AnnouncementItem::Address() {
  const GlobalObjects* global = GlobalObjects::GetSingleton();
  const ConfigManager* config = ConfigManager::GetSingleton();
  return (global ? global->GetWebConfigPath() : std::string()) +
         (config ? config->GetString(MailBox::kAnnouncementUrlKey, kDefaultAddress) : std::string(kDefaultAddress));
}

// The path is relative to the root element: for a language named English, "Overview/Title" looks
// up "English/Overview/Title". The node points into the shared document, so it must not be used
// after Adopt or Reset.
pugi::xml_node AnnouncementItem::Section(const std::string& path) {
  const std::shared_ptr<pugi::xml_document>& document = Document();
  if (!document) return {};
  return document->document_element().first_element_by_path((LanguageName() + "/" + path).c_str());
}

namespace {

engine::Task FetchTask() {
  for (int failures = 1;; ++failures) {
    std::string error = "no HTTP client";
    if (IHttpClient* http = IHttpClient::Current()) {
      auto wait = std::make_shared<WaitForHttp>();
      http->HttpGet(AnnouncementItem::Address(), nullptr, wait->ProgressCallback(), kFetchTimeoutSeconds);
      co_await wait;
      std::optional<pugi::xml_document> parsed;
      if (!wait->Error()) parsed = xmltext::Parse(wait->Text());
      if (parsed) {
        // Adopting comes first, because each queued callback reads the document through Section.
        // The queue is then moved out before the calls, so a callback that queues anew does not
        // change the vector being walked.
        AnnouncementItem::Adopt(std::make_shared<pugi::xml_document>(std::move(*parsed)));
        std::vector<std::function<void()>> waiting = std::move(Pending().waiting);
        Pending().waiting.clear();
        for (auto& done : waiting) done();
        co_return;
      }
      error = wait->Error() ? wait->Error()->what() : "the document is not XML";
    }
    engine::Debug::LogError(std::string(AnnouncementItem::kLoadFailedLog) + error);
    co_await engine::WaitForSeconds{static_cast<float>(RetryWait(failures))};
  }
}

}  // namespace

void AnnouncementItem::Adopt(std::shared_ptr<pugi::xml_document> document) { Document() = std::move(document); }

void AnnouncementItem::Initial(Action finished) {
  mFinishedFunc = std::move(finished);
  if (Document()) {
    if (WaitIcon) WaitIcon->SetActive(false);
    Build();
    return;
  }
  if (WaitIcon) WaitIcon->SetActive(true);
  // A fetch that ends after the item is gone changes nothing of it.
  engine::Ref<AnnouncementItem> self(this);
  // Queued before the running check, so an item that arrives during a fetch joins it. Without a
  // window manager the callback stays queued until a later Initial starts the fetch.
  Pending().waiting.push_back([self] {
    if (!self) return;
    if (self->WaitIcon) self->WaitIcon->SetActive(false);
    self->Build();
  });
  if (Pending().task.IsRunning()) return;
  if (WindowManager* host = WindowManager::GetSingleton()) Pending().task = engine::StartCoroutine(host, FetchTask());
}

// The finished callback comes last, when both texts have been handled.
void AnnouncementItem::Build() {
  SetText(TitleText.get(), Section("Overview/Title"), "Overview/Title");
  SetText(ContentText.get(), Section("Overview/Content"), "Overview/Content");
  mFinishedFunc();
}

void AnnouncementItemDetail::Initial(const pugi::xml_node& element) {
  if (!element) engine::Debug::LogError("Announcement: no Detail/Content for " + LanguageName());
  if (ContentText) ContentText->SetText(element ? element.text().get() : "");
}

}  // namespace vh
