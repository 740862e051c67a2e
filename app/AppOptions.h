#pragma once
// Command line of the game. Every option is checked here, the same with or without a window.
#include <optional>
#include <string>
#include <vector>

#include "platform/device/DeviceProfile.h"

namespace vh::app {

struct AppOptions {
  bool headless = false;
  std::optional<long> frames;         // run this many frames, then quit
  std::optional<std::string> dataDir;  // persistent data folder
  std::optional<std::string> inputScript;
  std::optional<std::string> screenshot;
  // A folder for a screenshot at each numbered stop of the input script ("stops"); the run then
  // keeps the exact clock of a scripted run, window or not.
  std::optional<std::string> screenshots;
  std::optional<engine::DeviceProfile> profile;  // window size, from "phone", "pad" or "WxH"
  std::optional<int> playScene;                  // developer start: enter this scene once logged in
  std::optional<std::string> microphone;         // a WAV file the microphone says instead of a device
  std::string startScene;                        // the start-scene file
};

struct ParseResult {
  std::optional<AppOptions> options;
  std::string error;
};

[[nodiscard]] ParseResult ParseAppOptions(const std::vector<std::string>& args, std::string defaultStartScene);
const char* AppUsage();

}  // namespace vh::app
