/*
 * Parses the input script once into two lists that the other methods read, so Load comes first.
 */
#include "tests/app/road/RoadScript.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace vhtest {

bool RoadScript::Load(const std::string& path) {
  std::ifstream in(path);
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  // With exceptions off, a missing or malformed file parses to a discarded value; returning here
  // leaves both lists as they were.
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("stops") || !doc["stops"].is_array()) return false;
  mStops.clear();
  for (const auto& each : doc["stops"])
    mStops.push_back({each.value("frame", 0), each.value("stop", 0), each.value("name", std::string())});
  mSteps.clear();
  if (doc.contains("steps") && doc["steps"].is_array())
    for (const auto& each : doc["steps"]) mSteps.emplace_back(each.value("frame", 0), each.dump());
  return !mStops.empty();
}

int RoadScript::FrameOf(int stop) const {
  for (const RoadStop& each : mStops)
    if (each.stop == stop) return each.frame;
  return 0;
}

std::string RoadScript::StepsBefore(int frame) const {
  std::string steps;
  // A step on the frame itself is left out: steps at 10, 20 and 30 with frame 20 give only the
  // first.
  for (const auto& [at, text] : mSteps)
    if (at < frame) steps += (steps.empty() ? "" : ",") + text;
  return "[" + steps + "]";
}

}  // namespace vhtest
