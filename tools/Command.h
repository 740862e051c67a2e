#pragma once
// vhtool's command table: each command group registers its verbs from its own file.
#include <functional>
#include <string>
#include <vector>

namespace vhtool {

using Args = std::vector<std::string>;

struct Command {
  std::string name;   // first word on the command line ("seal", "bundle", ...)
  std::string usage;  // one line for the help text
  std::function<int(const Args& args)> run;  // args after the name; returns the exit code
};

// Adds commands; called by each group's static registrar.
bool RegisterCommands(std::vector<Command> commands);
const std::vector<Command>& Commands();

}  // namespace vhtool
