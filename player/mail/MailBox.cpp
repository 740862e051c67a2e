/*
 * Runs three kinds of server talk as coroutines and hands each result to the callers queued for
 * it. A call queues its handler and starts a task only if none of that kind, or for that mail, is
 * running; a claim with nothing to take is answered on the spot. A task retries until an answer
 * settles the talk, then empties its queue and calls the handlers. ListTask stores the newest mail
 * date, which StateTask later compares with the server's; ClaimTask books the attachments before
 * it reports.
 */
#include "player/mail/MailBox.h"

#include <charconv>
#include <limits>
#include <string>

#include "core/config/ConfigManager.h"
#include "core/net/GameServer.h"
#include "core/switch/ServiceProvider.h"
#include "core/time/DateTimeUtil.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/loop/WaitObject.h"
#include "player/award/IAwardPipeline.h"
#include "player/mail/RetryWait.h"
#include "ui/windows/WindowManager.h"

namespace vh {
namespace {

constexpr const char* kHasBeenReceived = "HasBeenReceived";
constexpr const char* kNeedId = "NeedId";
constexpr const char* kNoExistMail = "NoExistMail";

// Text that is not a whole integer counts as 0: "150" gives 150, while "15x" or a number beyond 64
// bits gives 0, so an unreadable date makes mails look new instead of hiding them.
std::int64_t StoredLong(const std::string& key) {
  const std::string text = engine::PlayerPrefs::GetString(key, "0");
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The address itself marks which announcement was seen: StateTask reports an unseen one while this
// differs from the stored address. An empty result does not count as unseen.
std::string AnnouncementKey() {
  const ConfigManager* config = ConfigManager::GetSingleton();
  return config ? config->GetString(MailBox::kAnnouncementUrlKey, "") : std::string();
}

// A template, because Pending is a private type of MailBox that code outside the class cannot name
// but can have deduced.
template <class Pending>
bool Running(const Pending& pending) {
  return pending.task.IsRunning();
}

}  // namespace

std::vector<MailData>& MailBox::MailList() {
  static std::vector<MailData> list;
  return list;
}

// The pointer goes into the shared list and is no longer valid once ListTask or Reset replaces the
// contents.
MailData* MailBox::Find(std::uint32_t mailId) {
  for (MailData& mail : MailList())
    if (mail.id == mailId) return &mail;
  return nullptr;
}

MailBox::Pending<MailBox::StateHandler>& MailBox::State() {
  static Pending<StateHandler> pending;
  return pending;
}

MailBox::Pending<MailBox::ListHandler>& MailBox::List() {
  static Pending<ListHandler> pending;
  return pending;
}

std::map<std::uint32_t, MailBox::Pending<MailBox::ClaimHandler>>& MailBox::Claims() {
  static std::map<std::uint32_t, Pending<ClaimHandler>> claims;
  return claims;
}

// Null without a window manager: handlers then stay queued, and the next call of the same kind
// that finds one starts the task for them too.
engine::Component* MailBox::Host() { return WindowManager::GetSingleton(); }

int MailBox::RunningTasks() {
  int running = (Running(State()) ? 1 : 0) + (Running(List()) ? 1 : 0);
  for (const auto& [id, claim] : Claims()) running += Running(claim) ? 1 : 0;
  return running;
}

void MailBox::Reset() {
  engine::StopCoroutine(State().task);
  engine::StopCoroutine(List().task);
  for (auto& [id, claim] : Claims()) engine::StopCoroutine(claim.task);
  State() = {};
  List() = {};
  Claims().clear();
  MailList().clear();
}

void MailBox::GetMailState(StateHandler finished) {
  Pending<StateHandler>& pending = State();
  pending.waiting.push_back(std::move(finished));
  if (Running(pending)) return;
  if (engine::Component* host = Host()) pending.task = engine::StartCoroutine(host, StateTask());
}

void MailBox::LoadMailList(ListHandler loaded) {
  Pending<ListHandler>& pending = List();
  pending.waiting.push_back(std::move(loaded));
  if (Running(pending)) return;
  if (engine::Component* host = Host()) pending.task = engine::StartCoroutine(host, ListTask());
}

void MailBox::Claim(std::uint32_t mailId, ClaimHandler done) {
  const MailData* mail = Find(mailId);
  if (!mail || !mail->HasUnclaimedAttachments()) {
    if (done) done(ClaimResult::NothingToClaim);
    return;
  }
  Pending<ClaimHandler>& pending = Claims()[mailId];
  pending.waiting.push_back(std::move(done));
  if (Running(pending)) return;
  if (engine::Component* host = Host()) pending.task = engine::StartCoroutine(host, ClaimTask(*mail));
}

engine::Task MailBox::StateTask() {
  for (int failures = 1;; ++failures) {
    GameServer* server = GameServer::GetSingleton();
    GameSvrCallbackPtr reply = server ? server->GetMailState() : nullptr;
    if (reply) co_await reply;
    if (reply && reply->Success()) {
      const engine::JsonData* last = reply->Msg().Find("lastMailDate");
      const std::int64_t newest = last ? last->GetLong() : 0;
      const std::string announcement = AnnouncementKey();
      // With 100 stored, a newest date of 150 is fresh and 100 is not; a reply without
      // "lastMailDate" counts as 0.
      const bool fresh = StoredLong(kLastReadMailDateKey) < newest ||
                         (!announcement.empty() && announcement != engine::PlayerPrefs::GetString(kReadAnnounceKey, ""));
      std::vector<StateHandler> waiting = std::move(State().waiting);
      State().waiting.clear();
      for (StateHandler& handler : waiting)
        if (handler) handler(fresh);
      co_return;
    }
    co_await engine::WaitForSecondsRealtime(RetryWait(failures));
  }
}

engine::Task MailBox::ListTask() {
  for (int failures = 1;; ++failures) {
    GameServer* server = GameServer::GetSingleton();
    GameSvrCallbackPtr reply = server ? server->GetMailInfo() : nullptr;
    if (reply) co_await reply;
    if (reply && reply->Success()) {
      const engine::JsonData* mails = reply->Msg().Find("mail");
      MailList() = mails ? MailData::ListFromJson(*mails) : std::vector<MailData>{};
      // ListFromJson sorts newest first, so the front holds the latest date. Storing it keeps
      // StateTask from reporting new mail until the server's date passes it; an empty list stores
      // 0.
      const std::int64_t newest = MailList().empty() ? 0 : MailList().front().createDate;
      engine::PlayerPrefs::SetString(kLastReadMailDateKey, std::to_string(newest));
      engine::PlayerPrefs::Save();
      std::vector<ListHandler> waiting = std::move(List().waiting);
      List().waiting.clear();
      for (ListHandler& handler : waiting)
        if (handler) handler();
      co_return;
    }
    engine::Debug::LogError("mailInfo error: " + (reply ? reply->ErrorId() : std::string()) +
                            " netErr: " + (reply ? reply->NetError() : std::string("no game server")));
    co_await engine::WaitForSeconds{static_cast<float>(RetryWait(failures))};
  }
}

// Takes the mail by value, so the copy in the coroutine frame survives a list reload during the
// talk. The result stays Refused unless the booking is reached.
engine::Task MailBox::ClaimTask(MailData mail) {
  ClaimResult result = ClaimResult::Refused;
  for (int failures = 1;; ++failures) {
    GameServer* server = GameServer::GetSingleton();
    GameSvrCallbackPtr reply = server ? server->ReceiveMail(mail.id) : nullptr;
    if (reply) co_await reply;
    const std::string errorId = reply ? reply->ErrorId() : std::string();
    const std::string netError = reply ? reply->NetError() : std::string("no game server");
    if (netError.empty() && errorId == kSuccessErrorId) {
      Book(mail);
      result = ClaimResult::Booked;
      break;
    }
    if (netError.empty() && (errorId == kHasBeenReceived || errorId == kNeedId || errorId == kNoExistMail)) break;
    // A lapsed login, a broken talk or an unknown answer: tried again, each time a little later.
    engine::Debug::LogError("mailInfo netErr: " + netError + " errorId:" + errorId);
    co_await engine::WaitForSeconds{static_cast<float>(RetryWait(failures))};
  }
  std::vector<ClaimHandler> waiting = std::move(Claims()[mail.id].waiting);
  // Erased before the calls, so a handler that claims the same mail again can get a new entry and
  // task instead of joining this ended one.
  Claims().erase(mail.id);
  for (ClaimHandler& handler : waiting)
    if (handler) handler(result);
}

void MailBox::Book(const MailData& mail) {
  const std::int64_t now = DateTimeUtil::GetTimeStamp();
  // The list may have been reloaded since the claim began, so the date goes to the mail now held
  // under this id, if there is one.
  if (MailData* shown = Find(mail.id)) shown->receiveDate = now;
  AwardPackage package;
  for (const AttachmentItem& item : *mail.attachment) {
    // The count is narrowed to 32 bits below: 2147483647 is booked, 2147483648 or -1 is skipped,
    // and the other attachments still go in.
    if (item.count < 0 || item.count > std::numeric_limits<std::int32_t>::max()) {
      engine::Debug::LogError("Mail " + std::to_string(mail.id) + ": attachment " + std::to_string(item.itemId) +
                              " has a count out of range, not booked: " + std::to_string(item.count));
      continue;
    }
    package.Add(item.itemId, static_cast<std::int32_t>(item.count));
  }
  IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get();
  if (!pipeline) {
    engine::Debug::LogError("Mail " + std::to_string(mail.id) + ": no award pipeline to book the attachments");
    return;
  }
  pipeline->ShowAndAddAwardToPlayerDataByClass(std::move(package), ResChangeLocation::Other);
}

}  // namespace vh
