/*
 * Reads the stops out of an input script and names their screenshot files. A script without stops
 * gives an empty list and no error, whereas one malformed entry refuses the whole list. Other
 * members of an entry, such as "name", are ignored.
 */
#include "app/ScriptStops.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/io/Files.h"

namespace vh::app {

ScriptStopsResult ReadScriptStops(const std::string& path) {
  auto text = engine::files::ReadAll(path);
  if (!text) return {{}, "cannot read the input script " + path};
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) return {{}, "the input script " + path + " is not JSON"};
  ScriptStopsResult result;
  if (!doc.is_object() || !doc.contains("stops")) return result;
  const nlohmann::json& stops = doc["stops"];
  if (!stops.is_array()) return {{}, "the input script's stops must be an array"};
  for (const nlohmann::json& each : stops) {
    if (!each.is_object() || !each.contains("frame") || !each["frame"].is_number_integer() || !each.contains("stop") ||
        !each["stop"].is_number_integer())
      return {{}, "each stop needs a whole \"frame\" and \"stop\""};
    result.stops.push_back({each["frame"].get<int>(), each["stop"].get<int>()});
  }
  // RunGame walks the list with one index that only moves forward, so the order matters. Frames
  // 90, 30, 90 become 30, 90, 90, the equal ones in file order.
  std::stable_sort(result.stops.begin(), result.stops.end(),
                   [](const ScriptStop& a, const ScriptStop& b) { return a.frame < b.frame; });
  return result;
}

std::string StopScreenshotFile(const std::string& folder, int stop) {
  return (std::filesystem::path(folder) / ("stop" + std::to_string(stop) + ".png")).string();
}

}  // namespace vh::app
