#pragma once
// Application facts the game reads: data folders, platform, version, frame rate, network
// reachability, language, opening links and quitting. State lives in the current Device.
#include <string>

namespace engine {

class Application {
 public:
  // Writable folder for saves, logs, caches and downloads.
  static std::string persistentDataPath();
  static void SetPersistentDataPath(std::string path);

  // Read-only folder of the files shipped with the application.
  static std::string streamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);
};

}  // namespace engine
