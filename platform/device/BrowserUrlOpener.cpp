/*
 * Starts one xdg-open process per address without waiting for it; each call first collects the
 * children that earlier calls left finished.
 */
#include "platform/device/BrowserUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "platform/log/Debug.h"

extern char** environ;

namespace engine {

void BrowserUrlOpener::operator()(const std::string& url) {
  ReapFinished();
  std::string program = "xdg-open";
  // The list must end with a null pointer, and its strings must outlive the spawn call.
  std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = 0;
  int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    Debug::LogError("OpenURL could not start xdg-open: " + std::string(std::strerror(error)));
    return;
  }
  mChildren->push_back(child);
}

void BrowserUrlOpener::ReapFinished() {
  // waitpid gives 0 only while the child still runs; its pid or an error both drop the entry.
  auto finished = [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; };
  mChildren->erase(std::remove_if(mChildren->begin(), mChildren->end(), finished), mChildren->end());
}

}  // namespace engine
