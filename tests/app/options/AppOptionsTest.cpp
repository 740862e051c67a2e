/*
 * Pins down how command-line arguments become options and how options become a run plan.
 * ParseAppOptions takes the arguments and a default start scene and yields either options or an
 * error text; a table tries good and bad arguments, and a separate test reads the parsed values
 * back. PlanRun is then tested on options filled in by hand, so its results do not depend on the
 * parser.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/RunPlan.h"

namespace {

using vh::app::ParseAppOptions;

struct OptionCase {
  std::vector<std::string> args;
  bool accepted;
  // The whole text is compared, also for accepted arguments, so an accepted case has to leave it
  // empty.
  std::string error;
};

class AppOptionsTest : public ::testing::TestWithParam<OptionCase> {};

// Each case is tried as given and with --headless in front: a window must not be what checks them.
TEST_P(AppOptionsTest, OptionsAreCheckedTheSameWithOrWithoutAWindow) {
  const OptionCase& c = GetParam();
  std::vector<std::string> headless = c.args;
  // Goes in front so that a trailing option without its value, as in a lone --frames, still ends
  // the list; at the end, --headless would stand where that value is looked for.
  headless.insert(headless.begin(), "--headless");
  for (const auto& args : {c.args, headless}) {
    auto parsed = ParseAppOptions(args, "start.json");
    EXPECT_EQ(parsed.options.has_value(), c.accepted) << args.back();
    EXPECT_EQ(parsed.error, c.error);
  }
}

// Covers a good value, a malformed one and a missing one. Numbers must be used up whole: 12 passes
// and 12x fails, 800x600 passes and 800x600x fails. The --profile error quotes a bad value but has
// nothing to quote when the value is missing. --screenshots fails without --input, and with
// --input it still needs its own value.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppOptionsTest,
    ::testing::Values(OptionCase{{"--frames", "12"}, true, ""},
                      OptionCase{{"--frames", "12x"}, false, "--frames needs a whole number of frames"},
                      OptionCase{{"--frames", "-3"}, false, "--frames needs a whole number of frames"},
                      OptionCase{{"--frames", ""}, false, "--frames needs a whole number of frames"},
                      OptionCase{{"--frames"}, false, "--frames needs a whole number of frames"},
                      OptionCase{{"--profile", "pad"}, true, ""},
                      OptionCase{{"--play", "201"}, true, ""},
                      OptionCase{{"--play", "0"}, false, "--play needs a scene id"},
                      OptionCase{{"--play", "2x"}, false, "--play needs a scene id"},
                      OptionCase{{"--play"}, false, "--play needs a scene id"},
                      OptionCase{{"--profile", "800x600"}, true, ""},
                      OptionCase{{"--profile", "garbage"}, false, "--profile takes phone, pad or WxH, not garbage"},
                      OptionCase{{"--profile", "800x600x"}, false, "--profile takes phone, pad or WxH, not 800x600x"},
                      OptionCase{{"--profile"}, false, "--profile takes phone, pad or WxH"},
                      OptionCase{{"--data"}, false, "--data needs a file or folder"},
                      OptionCase{{"--microphone", "loud.wav"}, true, ""},
                      OptionCase{{"--microphone"}, false, "--microphone needs a file or folder"},
                      OptionCase{{"--input", "road.json", "--screenshots", "shots"}, true, ""},
                      OptionCase{{"--screenshots", "shots"}, false, "--screenshots needs --input with its stops"},
                      OptionCase{{"--input", "road.json", "--screenshots"}, false, "--screenshots needs a file or folder"},
                      OptionCase{{"--fast"}, false, "unknown option --fast"}));

TEST(AppOptionsTest, ValuesLandInTheirOptions) {
  auto parsed = ParseAppOptions({"--frames", "300", "--profile", "800x600", "--data", "d", "--scene", "s.json"}, "start.json");
  // Stops the test here on a failed parse, because the lines below dereference the optional.
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->frames, 300);
  ASSERT_TRUE(parsed.options->profile);
  EXPECT_EQ(parsed.options->profile->width, 800);
  EXPECT_EQ(parsed.options->profile->height, 600);
  EXPECT_EQ(parsed.options->dataDir, "d");
  EXPECT_EQ(parsed.options->startScene, "s.json");
  EXPECT_EQ(ParseAppOptions({"--microphone", "loud.wav"}, "start.json").options->microphone, "loud.wav");
}

// The first three fields are what PlanRun is given, the last three what it must answer.
struct PlanCase {
  bool hasWindow;
  bool frames;
  bool screenshots;
  bool simulatedClock;
  bool paced;
  bool announceHeadless;
};

// A headless run of given frames, and a run taking screenshots at the script's stops, run
// unpaced on a simulated clock.
TEST(RunPlanTest, OnlyScriptedRunsGoUnpacedOnASimulatedClock) {
  // Columns follow the field order of PlanCase. In these rows paced is the opposite of
  // simulatedClock. A frame count alone leaves a windowed run in real time (row 2) but puts a
  // headless one on the simulated clock (row 4); screenshots do so even with a window.
  const PlanCase cases[] = {
      {true, false, false, false, true, false},
      {true, true, false, false, true, false},
      {false, false, false, false, true, true},  // open-ended headless: real time, said once
      {false, true, false, true, false, false},
      {true, true, true, true, false, false},   // the window's screenshots at the stops
      {true, false, true, true, false, false},
  };
  for (const PlanCase& c : cases) {
    vh::app::AppOptions options;
    if (c.frames) options.frames = 10;
    // Set without an input script, which the parser would refuse; PlanRun is called directly, so
    // only the presence of the value counts here.
    if (c.screenshots) options.screenshots = "shots";
    vh::app::RunPlan plan = vh::app::PlanRun(options, c.hasWindow);
    EXPECT_EQ(plan.simulatedClock, c.simulatedClock) << c.hasWindow << c.frames;
    EXPECT_EQ(plan.paced, c.paced) << c.hasWindow << c.frames;
    EXPECT_EQ(plan.announceHeadless, c.announceHeadless) << c.hasWindow << c.frames;
  }
}

}  // namespace
