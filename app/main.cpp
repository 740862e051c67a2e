// vesperhollow: checks the command line and the data folder, then runs the game.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameRun.h"
#include "platform/device/Application.h"

namespace {

std::string DefaultStartScene(const char* argv0) {
  std::error_code error;
  auto exe = std::filesystem::canonical("/proc/self/exe", error);
  // When the link cannot be resolved, argv[0]'s folder serves instead: a bare "vesperhollow" has
  // none, which gives "startscene.json" in the working directory.
  auto folder = error ? std::filesystem::path(argv0).parent_path() : exe.parent_path();
  return (folder / "startscene.json").string();
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = vh::app::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), DefaultStartScene(argv[0]));
  if (!parsed.options) {
    std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), vh::app::AppUsage());
    // Status 2 means a rejected command line; the data folder's failure below returns 1.
    return 2;
  }
  const vh::app::AppOptions& options = *parsed.options;
  // Has to come before create_directories, which reads the path back.
  if (options.dataDir) engine::Application::SetPersistentDataPath(*options.dataDir);
  std::error_code folderError;
  std::filesystem::create_directories(engine::Application::persistentDataPath(), folderError);
  // Tests the error code, not the returned bool, which is also false when the folder already
  // exists.
  if (folderError) {
    std::fprintf(stderr, "Cannot use the data folder %s: %s\n", engine::Application::persistentDataPath().c_str(),
                 folderError.message().c_str());
    return 1;
  }
  return vh::app::RunGame(options);
}
