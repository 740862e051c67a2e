#include "tests/app/road/RoadScript.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace vhtest {

bool RoadScript::Load(const std::string& path) {
  std::ifstream in(path);
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("stops") || !doc["stops"].is_array()) return false;
  mStops.clear();
  for (const auto& each : doc["stops"])
    mStops.push_back({each.value("frame", 0), each.value("stop", 0), each.value("name", std::string())});
  return !mStops.empty();
}

int RoadScript::FrameOf(int stop) const {
  for (const RoadStop& each : mStops)
    if (each.stop == stop) return each.frame;
  return 0;
}

}  // namespace vhtest
