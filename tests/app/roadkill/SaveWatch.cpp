/*
 * Turns a folder's inotify events into save events: the constructor opens the watch, and each Next
 * call first drains the records left in the buffer, then polls and reads more, dropping names that
 * are not a save's.
 */
#include "tests/app/roadkill/SaveWatch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <string_view>

namespace vhtest {
namespace {

constexpr std::string_view kSaveExtension = ".dat";
constexpr std::string_view kTempEnding = ".tmp";

// The strict size test rejects a bare ".dat", which has no name before the extension.
bool IsSaveName(std::string_view name) { return name.size() > kSaveExtension.size() && name.ends_with(kSaveExtension); }

// "<name>.dat.<tag>.tmp": the atomic writer's temporary file for the save.
bool IsSaveTempName(std::string_view name) {
  return name.ends_with(kTempEnding) && name.find(std::string(kSaveExtension) + ".") != std::string_view::npos;
}

}  // namespace

SaveWatch::SaveWatch(const std::filesystem::path& folder) {
  mFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // A rename is reported under its target name, so IN_MOVED_TO shows the finished save.
  if (mFd >= 0) mWatch = ::inotify_add_watch(mFd, folder.c_str(), IN_CREATE | IN_MOVED_TO);
}

SaveWatch::~SaveWatch() {
  if (mFd >= 0) ::close(mFd);
}

std::optional<SaveWatch::Event> SaveWatch::Next(int milliseconds) {
  for (;;) {
    while (mRead < mFilled) {
      const auto* event = reinterpret_cast<const inotify_event*>(mBuffer + mRead);
      mRead += sizeof(inotify_event) + event->len;
      // The kernel pads names with nulls counted in len, so the view stops at the first null.
      const std::string_view name = event->len ? std::string_view(event->name) : std::string_view();
      if ((event->mask & IN_MOVED_TO) && IsSaveName(name)) return Event::Committed;
      if ((event->mask & IN_CREATE) && IsSaveTempName(name)) return Event::WriteBegun;
    }
    mRead = mFilled = 0;
    // poll ignores a negative descriptor, so after a failed init this waits out the timeout.
    pollfd ready{mFd, POLLIN, 0};
    if (::poll(&ready, 1, milliseconds) <= 0) return std::nullopt;
    const ssize_t got = ::read(mFd, mBuffer, sizeof(mBuffer));
    if (got <= 0) return std::nullopt;
    mFilled = static_cast<std::size_t>(got);
  }
}

}  // namespace vhtest
