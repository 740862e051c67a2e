/*
 * Turns the argument list into one AppOptions, or into an error text with no options.
 * ParseAppOptions walks the arguments once, and two helpers turn frame counts and scene ids into
 * numbers, answering nothing for text they refuse. The first fault found ends the parse. The rule
 * that joins two options is checked after the loop, so --screenshots may stand before or after
 * --input.
 */
#include "app/AppOptions.h"

#include <charconv>

#include "platform/device/ParseDeviceProfile.h"

namespace vh::app {
namespace {

// The whole text must be the number: "12x" is refused, not read as 12.
std::optional<long> ParseFrameCount(const std::string& text) {
  // from_chars takes no leading space or plus sign, and it reports empty text or a number too
  // large for a long as an error. "-5" parses but is refused for its sign, while "0" is accepted
  // and gives a run of no frames.
  long frames = -1;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, frames);
  if (error != std::errc() || stop != end || frames < 0) return std::nullopt;
  return frames;
}

// Works like ParseFrameCount, except that zero is refused too: "0" gives nothing, "12" gives 12.
std::optional<int> ParseSceneId(const std::string& text) {
  int id = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, id);
  if (error != std::errc() || stop != end || id <= 0) return std::nullopt;
  return id;
}

}  // namespace

const char* AppUsage() {
  return "usage: vesperhollow [--headless] [--frames N] [--data DIR] [--scene FILE] [--input FILE] "
         "[--screenshot FILE] [--screenshots DIR] [--profile phone|pad|WxH] [--play SCENE_ID] [--microphone FILE]\n";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args, std::string defaultStartScene) {
  AppOptions options;
  options.startScene = std::move(defaultStartScene);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i onto the value, so the loop does not read it again as an option. arg stays bound to
    // the option itself, which lets the messages name it. Null when the option is the last
    // argument.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      const std::string* v = value();
      options.frames = v ? ParseFrameCount(*v) : std::nullopt;
      if (!options.frames) return {std::nullopt, "--frames needs a whole number of frames"};
    } else if (arg == "--profile") {
      const std::string* v = value();
      if (v) options.profile = engine::ParseDeviceProfile(*v);
      if (!options.profile) return {std::nullopt, "--profile takes phone, pad or WxH" + (v ? ", not " + *v : std::string())};
    } else if (arg == "--play") {
      const std::string* v = value();
      options.playScene = v ? ParseSceneId(*v) : std::nullopt;
      if (!options.playScene) return {std::nullopt, "--play needs a scene id"};
    } else if (arg == "--data" || arg == "--scene" || arg == "--input" || arg == "--screenshot" || arg == "--screenshots" ||
               arg == "--microphone") {
      const std::string* v = value();
      if (!v) return {std::nullopt, arg + " needs a file or folder"};
      if (arg == "--data") options.dataDir = *v;
      else if (arg == "--scene") options.startScene = *v;
      else if (arg == "--input") options.inputScript = *v;
      else if (arg == "--microphone") options.microphone = *v;
      else if (arg == "--screenshots") options.screenshots = *v;
      else options.screenshot = *v;
    } else {
      return {std::nullopt, "unknown option " + arg};
    }
  }
  if (options.screenshots && !options.inputScript) return {std::nullopt, "--screenshots needs --input with its stops"};
  return {options, {}};
}

}  // namespace vh::app
