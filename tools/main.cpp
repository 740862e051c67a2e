/*
 * Commands enter themselves in one table while the program's statics are initialised; main then
 * runs the one named by the first argument and returns its exit code, or prints all usages and
 * returns 2.
 */
#include <cstdio>
#include <string>

#include "tools/Command.h"

namespace vhtool {

// Built on first use, so registering works whatever order the files' statics are initialised in.
static std::vector<Command>& Table() {
  static std::vector<Command> table;
  return table;
}

bool RegisterCommands(std::vector<Command> commands) {
  for (auto& command : commands) Table().push_back(std::move(command));
  return true;
}

const std::vector<Command>& Commands() { return Table(); }

}  // namespace vhtool

int main(int argc, char** argv) {
  vhtool::Args args(argv + 1, argv + argc);
  if (!args.empty()) {
    for (const auto& command : vhtool::Commands()) {
      // The first command with the name wins, and it receives the arguments without its own name.
      if (command.name == args.front()) return command.run(vhtool::Args(args.begin() + 1, args.end()));
    }
  }
  std::fprintf(stderr, "usage: vhtool COMMAND ...\n");
  for (const auto& command : vhtool::Commands()) std::fprintf(stderr, "  %s\n", command.usage.c_str());
  return 2;
}
