#pragma once
// Opens addresses in the desktop's browser through xdg-open, started directly (no shell), so
// the address is one argument and never a command line. The windowed app installs it with
// Application::SetUrlOpener.
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace engine {

class BrowserUrlOpener {
 public:
  void operator()(const std::string& url);

 private:
  // Collects finished xdg-open processes so none stays behind as a zombie.
  void ReapFinished();

  // Shared so that copies of the opener (it is held in a std::function) see the same list.
  std::shared_ptr<std::vector<pid_t>> mChildren = std::make_shared<std::vector<pid_t>>();
};

}  // namespace engine
