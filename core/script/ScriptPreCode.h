#pragma once
// The callback shapes scripts may hand to native code, registered once per domain in table
// order, and the conversions from a script function to each native callback type. The
// frame-stepped task adaptor is the engine's coroutine task: scripts start one with
// engine.StartCoroutine, game code with ToTask.
#include <string>
#include <string_view>

#include "platform/log/Debug.h"
#include "platform/loop/Task.h"
#include "platform/object/Delegate.h"
#include "platform/object/GameObject.h"
#include "platform/script/LuaRef.h"

namespace engine {
class LuaDomain;
}

namespace vh {

class WindowStack;

class ScriptPreCode {
 public:
  // The engine's advertising-identifier answer: identifier, tracking enabled, error text.
  using AdvertisingIdentifierCallback = engine::Callback<void(std::string, bool, std::string)>;
  using LowMemoryCallback = engine::Callback<void()>;
  using DestroyWindowHandler = engine::Callback<void(engine::GameObject*)>;
  using WindowHandler = engine::Callback<void(engine::GameObject*, WindowStack*)>;
  using WindowStackHandler = engine::Callback<void(WindowStack*)>;

  static void PreCode(engine::LuaDomain& domain);

  static AdvertisingIdentifierCallback ToAdvertisingIdentifierCallback(const engine::ScriptFunction& function);
  // The engine's log-message callback (message, stack trace, log type).
  static engine::Debug::ReceivedHandler ToLogMessageCallback(const engine::ScriptFunction& function);
  static LowMemoryCallback ToLowMemoryCallback(const engine::ScriptFunction& function);
  // WindowBase.OnDestroyWindowHandler.
  static DestroyWindowHandler ToDestroyWindowHandler(const engine::ScriptFunction& function);
  // WindowManager.OnCreateWindowHandler, WindowStack.OnCreateWindowHandler and OnWindowCloseHandler.
  static WindowHandler ToWindowHandler(const engine::ScriptFunction& function);
  // WindowManager.OnCreateWindowStackHandler, WindowStack.OnPrimitiveWindowCloseHandler and
  // OnReleaseWindowStackHandler.
  static WindowStackHandler ToWindowStackHandler(const engine::ScriptFunction& function);

  // A script function run as a frame-stepped task; its yields are wait objects.
  static engine::Task ToTask(const engine::ScriptFunction& function);
};

}  // namespace vh
