/*
 * Writes small input scripts to a temporary file and checks what ReadScriptStops makes of them:
 * sorted stops, no stops, or an error text. One file is rewritten for each case, then holds broken
 * JSON, and is finally removed to test a missing script.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ScriptStops.h"

namespace {

namespace fs = std::filesystem;

struct StopsCase {
  const char* script;
  std::vector<std::pair<int, int>> stops;  // frame, number
  const char* error;
};

TEST(ScriptStopsTest, StopsAreReadInFrameOrderAndABadListIsRefused) {
  const StopsCase cases[] = {
      {R"({"stops": [{"frame": 90, "stop": 2}, {"frame": 30, "stop": 1, "name": "first"}], "steps": []})",
       {{30, 1}, {90, 2}}, ""},
      {R"({"steps": []})", {}, ""},
      {R"([{"frame": 1, "back": true}])", {}, ""},
      {R"({"stops": {"frame": 1}})", {}, "the input script's stops must be an array"},
      {R"({"stops": [{"frame": 1.5, "stop": 1}]})", {}, "each stop needs a whole \"frame\" and \"stop\""},
      {R"({"stops": [{"stop": 1}]})", {}, "each stop needs a whole \"frame\" and \"stop\""},
  };
  const fs::path file = fs::temp_directory_path() / ("vh_script_stops_" + std::to_string(::getpid()) + ".json");
  for (const StopsCase& c : cases) {
    // The unnamed stream truncates the old script and closes at the end of the statement, so the
    // text is on disk before it is read.
    std::ofstream(file) << c.script;
    vh::app::ScriptStopsResult read = vh::app::ReadScriptStops(file.string());
    EXPECT_EQ(read.error, c.error) << c.script;
    std::vector<std::pair<int, int>> got;
    for (const vh::app::ScriptStop& stop : read.stops) got.emplace_back(stop.frame, stop.stop);
    // Order counts: frame 30 must come before 90 although the script lists it second.
    EXPECT_EQ(got, c.stops) << c.script;
  }
  std::ofstream(file) << "{not json";
  EXPECT_NE(vh::app::ReadScriptStops(file.string()).error.find("is not JSON"), std::string::npos);
  // Cleans up and also sets up the next check, which needs the path to be missing.
  fs::remove(file);
  EXPECT_NE(vh::app::ReadScriptStops(file.string()).error.find("cannot read the input script"), std::string::npos);
  EXPECT_EQ(vh::app::StopScreenshotFile("shots", 3), "shots/stop3.png");
}

}  // namespace
