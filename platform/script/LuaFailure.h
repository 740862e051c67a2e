#pragma once
// What a failed script call left behind, gathered before the stack unwound.
#include <string>

struct lua_State;

namespace engine {

struct LuaFailure {
  static constexpr const char* kThisLabel = "this:";
  static constexpr const char* kLocalsLabel = "Local Variables:";

  bool scriptError = false;  // a failure raised by script code, with the details below
  std::string message;
  std::string self;    // description of the current object; empty when the function has none
  std::string locals;  // one "name = value" line per local variable
  std::string stack;

  // The logged report: the header (the class's full name), the message, "this:" and the object,
  // "Local Variables:" and the locals, the stack; each line ends with a line break. Other
  // failures give their message alone.
  std::string Report(const std::string& header) const;

  // Reads the failing frame of L (a thread whose stack still holds it, from stack level
  // firstLevel up) and the error value at errorIndex.
  static LuaFailure Collect(lua_State* L, int errorIndex, int firstLevel);
};

// A short, side-effect free description of the value at index (no metamethods run).
std::string DescribeValue(lua_State* L, int index);

}  // namespace engine
