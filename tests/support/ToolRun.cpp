/*
 * Builds a shell command from separately quoted words, runs it through a pipe and collects its
 * output and exit code. The split form wraps the same run in a second shell that sends standard
 * error to a file.
 */
#include "tests/support/ToolRun.h"

#include <sys/wait.h>

#include <cstdio>

namespace vhtest {
namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // A quote closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string CommandLine(const std::string& tool, const std::vector<std::string>& args) {
  std::string command = Quoted(tool);
  for (const auto& arg : args) command += " " + Quoted(arg);
  return command;
}

}  // namespace

ToolRun RunTool(const std::string& tool, const std::vector<std::string>& args) {
  std::string command = CommandLine(tool, args) + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, {}};
  std::string output;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof(buffer), pipe)) output.append(buffer, n);
  int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

SplitToolRun RunToolSplit(const std::string& tool, const std::vector<std::string>& args, const std::string& errorFile) {
  // The inner redirection takes standard error away before RunTool's own 2>&1 can merge it, so the
  // tool's errors stay out of run.output.
  ToolRun run = RunTool("/bin/sh", {"-c", CommandLine(tool, args) + " 2>" + Quoted(errorFile)});
  std::string errors;
  if (FILE* file = std::fopen(errorFile.c_str(), "rb")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof(buffer), file)) errors.append(buffer, n);
    std::fclose(file);
  }
  std::remove(errorFile.c_str());
  return {run.exitCode, run.output, errors};
}

}  // namespace vhtest
