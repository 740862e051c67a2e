#include "tests/platform/render/XvfbDisplay.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace rendertest {
namespace {

constexpr int kFirstDisplay = 140;
constexpr int kDisplaysTried = 60;
constexpr auto kStartWait = std::chrono::seconds(10);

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

bool DisplayTaken(int display) {
  std::error_code error;
  return std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display), error) ||
         std::filesystem::exists("/tmp/.X" + std::to_string(display) + "-lock", error);
}

}  // namespace

XvfbDisplay::XvfbDisplay() {
  std::string xvfb = FindXvfb();
  if (xvfb.empty()) {
    mFailure = "Xvfb is not installed";
    return;
  }
  // Spread by process so suites running side by side rarely reach for the same number.
  int offset = static_cast<int>(::getpid() % kDisplaysTried);
  for (int i = 0; i < kDisplaysTried; ++i) {
    int display = kFirstDisplay + (offset + i) % kDisplaysTried;
    if (DisplayTaken(display)) continue;
    pid_t pid = ::fork();
    if (pid == 0) {
      std::string name = ":" + std::to_string(display);
      ::execl(xvfb.c_str(), "Xvfb", name.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (pid < 0) break;
    mPid = pid;
    if (Start(display)) return;
    mPid = -1;
  }
  if (mFailure.empty()) mFailure = "no free display for Xvfb";
}

bool XvfbDisplay::Start(int display) {
  std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
  auto deadline = std::chrono::steady_clock::now() + kStartWait;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(mPid, &status, WNOHANG) == mPid) return false;  // lost the number to another server
    std::error_code error;
    if (std::filesystem::exists(socket, error)) {
      ::setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
      ::setenv("SDL_VIDEODRIVER", "x11", 1);
      // The GL path runs a JIT that deadlocks the sanitizers' full unwinding; software draws the same.
      ::setenv("SDL_RENDER_DRIVER", "software", 1);
      ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(mPid, SIGTERM);
  ::waitpid(mPid, nullptr, 0);
  mFailure = "Xvfb did not come up";
  return false;
}

XvfbDisplay::~XvfbDisplay() {
  if (mPid <= 0) return;
  ::kill(mPid, SIGTERM);
  ::waitpid(mPid, nullptr, 0);
}

}  // namespace rendertest
