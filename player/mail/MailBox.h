#pragma once
// The mailbox's talks with the game server: the mail state, the mail list and the claims. Each
// kind runs as one task on the window manager, so a window closed mid-claim loses nothing the
// server gave; later callers join the running task; a failed talk is tried again after a
// growing wait. Callers hear of the end only while they are alive (they hand in weak handles).
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/loop/TaskRunner.h"
#include "player/mail/MailData.h"

namespace vh {

class MailBox {
 public:
  static constexpr const char* kLastReadMailDateKey = "LocalLastReadMailDate";
  static constexpr const char* kReadAnnounceKey = "LocalReadAnnounce";
  static constexpr const char* kAnnouncementUrlKey = "AnnouncementUrl";

  enum class ClaimResult { Booked, Refused, NothingToClaim };
  using StateHandler = std::function<void(bool)>;
  using ListHandler = std::function<void()>;
  using ClaimHandler = std::function<void(ClaimResult)>;

  // Whether there is a mail newer than the last list seen, or an announcement not yet seen.
  static void GetMailState(StateHandler finished);
  static void LoadMailList(ListHandler loaded);
  static void Claim(std::uint32_t mailId, ClaimHandler done);

  // The list of the last successful load, newest first.
  static std::vector<MailData>& MailList();
  static MailData* Find(std::uint32_t mailId);
  // The kinds of talk under way (state, list, one per claimed mail).
  static int RunningTasks();
  // Forgets the list and the talks, as a new process would.
  static void Reset();

 private:
  template <class Handler>
  struct Pending {
    engine::TaskHandle task;
    std::vector<Handler> waiting;
  };

  static engine::Task StateTask();
  static engine::Task ListTask();
  static engine::Task ClaimTask(MailData mail);
  static void Book(const MailData& mail);
  static engine::Component* Host();

  static Pending<StateHandler>& State();
  static Pending<ListHandler>& List();
  static std::map<std::uint32_t, Pending<ClaimHandler>>& Claims();
};

}  // namespace vh
