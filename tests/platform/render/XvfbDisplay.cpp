#include "tests/platform/render/XvfbDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace rendertest {
namespace {

// Only an upper bound: a machine busy with parallel builds and suites can take seconds to start it.
constexpr auto kStartWait = std::chrono::seconds(30);

std::string FindXvfb() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / "Xvfb";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

}  // namespace

// The server picks a free display itself and writes its number to a pipe once it listens, so
// suites (and other test runs on the machine) starting side by side never share a number.
XvfbDisplay::XvfbDisplay() {
  std::string xvfb = FindXvfb();
  if (xvfb.empty()) {
    mFailure = "Xvfb is not installed";
    return;
  }
  int fds[2];
  if (::pipe(fds) != 0) {
    mFailure = "no pipe for Xvfb";
    return;
  }
  const pid_t parent = ::getpid();
  const std::string fd = std::to_string(fds[1]);  // the child only execs: nothing allocates after fork
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    // A test process that dies takes its server along instead of leaving it on the machine.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);
    // -noreset: by default the server resets when its last client leaves, and a client connecting
    // during that reset is dropped. Every test opens and closes its window, so the next test's
    // connection raced the reset and lost on a loaded machine ("x11 not available").
    ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
            "-noreset", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  if (pid < 0) {
    ::close(fds[0]);
    mFailure = "could not start Xvfb";
    return;
  }
  mPid = pid;
  int display = ReadDisplayNumber(fds[0]);
  ::close(fds[0]);
  if (display < 0) {
    ::kill(mPid, SIGTERM);
    ::waitpid(mPid, nullptr, 0);
    mPid = -1;
    mFailure = "Xvfb did not come up";
    return;
  }
  ::setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
  ::setenv("SDL_VIDEODRIVER", "x11", 1);
  // The GL path runs a JIT that deadlocks the sanitizers' full unwinding; software draws the same.
  ::setenv("SDL_RENDER_DRIVER", "software", 1);
  ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}

int XvfbDisplay::ReadDisplayNumber(int fd) {
  std::string text;
  auto deadline = std::chrono::steady_clock::now() + kStartWait;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
    if (::poll(&ready, 1, std::max(left, 1)) <= 0) continue;
    char chunk[16];
    ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got <= 0) return -1;  // the server ended before it listened
    text.append(chunk, static_cast<size_t>(got));
    if (text.find('\n') != std::string::npos) break;
  }
  if (text.empty() || text.find('\n') == std::string::npos) return -1;
  return std::atoi(text.c_str());
}

XvfbDisplay::~XvfbDisplay() {
  if (mPid <= 0) return;
  ::kill(mPid, SIGTERM);
  ::waitpid(mPid, nullptr, 0);
}

}  // namespace rendertest
