#include "app/AppOptions.h"

#include <charconv>

namespace vh::app {

const char* AppUsage() {
  return "usage: vesperhollow [--headless] [--frames N] [--data DIR] [--scene FILE] [--input FILE] "
         "[--screenshot FILE] [--profile phone|pad|WxH]\n";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args, std::string defaultStartScene) {
  AppOptions options;
  options.startScene = std::move(defaultStartScene);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      const std::string* v = value();
      long frames = -1;
      if (!v || std::from_chars(v->data(), v->data() + v->size(), frames).ec != std::errc() || frames < 0)
        return {std::nullopt, "--frames needs a whole number of frames"};
      options.frames = frames;
    } else if (arg == "--data" || arg == "--scene" || arg == "--input" || arg == "--screenshot" || arg == "--profile") {
      const std::string* v = value();
      if (!v) return {std::nullopt, arg + " needs a file or folder"};
      if (arg == "--data") options.dataDir = *v;
      else if (arg == "--scene") options.startScene = *v;
      else if (arg == "--input") options.inputScript = *v;
      else if (arg == "--profile") options.profile = *v;
      else options.screenshot = *v;
    } else {
      return {std::nullopt, "unknown option " + arg};
    }
  }
  return {options, {}};
}

}  // namespace vh::app
