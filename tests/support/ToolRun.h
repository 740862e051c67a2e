#pragma once
// Runs a command-line tool as a shell would, for the tests of vhtool's commands.
#include <string>
#include <vector>

namespace vhtest {

struct ToolRun {
  int exitCode;        // -1 when the tool did not run or did not exit normally
  std::string output;  // standard output and standard error, interleaved
};

// Each argument is passed as one word, quoted for the shell.
ToolRun RunTool(const std::string& tool, const std::vector<std::string>& args);

struct SplitToolRun {
  int exitCode;        // as ToolRun's
  std::string output;  // standard output alone
  std::string errors;  // standard error alone
};

// The same with the two outputs apart; standard error goes through a file of this name.
SplitToolRun RunToolSplit(const std::string& tool, const std::vector<std::string>& args, const std::string& errorFile);

}  // namespace vhtest
