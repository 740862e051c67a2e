#pragma once
// The numbered stops an input script lists beside its steps ("stops": [{"frame", "stop",
// "name"}]), for the screenshots of a scripted run.
#include <optional>
#include <string>
#include <vector>

namespace vh::app {

struct ScriptStop {
  int frame = 0;
  int stop = 0;
};

// The stops in frame order; none when the script lists none, an error text when it cannot be read.
struct ScriptStopsResult {
  std::vector<ScriptStop> stops;
  std::string error;
};

[[nodiscard]] ScriptStopsResult ReadScriptStops(const std::string& path);

// The file of a stop's screenshot in the folder: "stop<N>.png".
std::string StopScreenshotFile(const std::string& folder, int stop);

}  // namespace vh::app
