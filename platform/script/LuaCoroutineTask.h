#pragma once
// Runs a script coroutine as a frame-stepped task: each resume runs the script to its next
// yield; a yielded wait object is awaited, anything else waits one frame. The task ends when the
// coroutine returns or fails (reported), or when its host goes.
#include <string>

#include "platform/loop/Task.h"
#include "platform/script/LuaRef.h"

namespace engine {

class LuaCoroutineTask {
 public:
  static constexpr const char* kReportHeader = "script coroutine";

  // thread: a coroutine whose stack holds the function and nargs arguments.
  static Task Run(LuaRef thread, int nargs);
  // A new coroutine of the function, without arguments; an empty task when its domain is gone.
  static Task FromFunction(const ScriptFunction& function);
};

}  // namespace engine
