#pragma once
// One script domain: a Lua state with the restricted script environment, the native object
// handles, value conversions, a run-time budget per call and protected calls that report.
//
// Scripts see no os, io, load, loadfile, dofile, debug or package; collectgarbage only counts
// and collects; modules load from source text only. Every call from native code gets a budget of
// instructions; a call that spends it is aborted with an error that script code cannot catch.
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/script/LuaFailure.h"
#include "platform/script/LuaRef.h"

struct lua_State;
struct luaL_Reg;
struct lua_Debug;

namespace engine {

class WaitObject;

using ScriptArgs = std::vector<std::any>;

class LuaDomain {
 public:
  static constexpr long long kDefaultInstructionBudget = 20'000'000;
  static constexpr long long kDefaultMemoryLimit = 64LL << 20;
  static constexpr const char* kRunawayText = "script aborted: it ran past its instruction budget";
  static constexpr const char* kMemoryCapText = "script aborted: it asked for more memory than its domain may hold";
  static constexpr const char* kUnsupportedValueText = "value of this type cannot reach a script: ";
  static constexpr const char* kHandleTypeObject = "Object";
  static constexpr const char* kHandleTypeGameObject = "GameObject";
  static constexpr const char* kHandleTypeComponent = "Component";
  static constexpr const char* kWaitObjectType = "WaitObject";

  explicit LuaDomain(long long memoryLimitBytes = kDefaultMemoryLimit);
  ~LuaDomain();
  LuaDomain(const LuaDomain&) = delete;
  LuaDomain& operator=(const LuaDomain&) = delete;

  static LuaDomain& From(lua_State* L);
  lua_State* state() const { return mState; }
  const std::shared_ptr<LuaRegistry>& registry() const { return mRegistry; }
  // References held by native code into this state.
  std::size_t liveRefCount() const { return mRegistry->live.size(); }

  void SetInstructionBudget(long long instructions) { mBudget = instructions; }
  void SetMemoryLimit(long long bytes) { mMemoryLimit = bytes; }
  // Bytes the state holds now.
  long long memoryInUse() const { return mMemoryInUse; }
  bool aborting() const { return mAborting; }

  // Compiles source text (binary chunks are refused) and runs it; false with the failure filled.
  bool LoadModule(std::string_view source, const std::string& chunkName, LuaFailure* failure);

  // Calls the function below nargs arguments on the stack; on success nresults values replace
  // them, on failure nothing is left and the failure is filled.
  bool Call(int nargs, int nresults, LuaFailure* failure);
  // Resumes a script thread; the same budget applies. status is lua_resume's.
  int Resume(lua_State* thread, int nargs, int* nresults, LuaFailure* failure);

  // Values in and out. Unknown native types push nil and log.
  void PushAny(lua_State* L, const std::any& value);
  std::any ToAny(lua_State* L, int index);
  LuaRef Ref(lua_State* L, int index);

  // Native object handles: weak, checked, with the methods of their type and its bases.
  void RegisterHandleType(const char* name, const char* baseName, const luaL_Reg* methods);
  template <class T>
  void RegisterObjectType(const char* name, const char* baseName, const luaL_Reg* methods) {
    RegisterHandleType(name, baseName, methods);
    mHandleTypes[std::type_index(typeid(T))] = name;
    mHandleCasts.push_back({name, [](Object* object) { return dynamic_cast<T*>(object) != nullptr; }});
    mPushers[std::type_index(typeid(T*))] = [this](lua_State* L, const std::any& v) { PushObject(L, std::any_cast<T*>(v)); };
    mPushers[std::type_index(typeid(engine::Ref<T>))] = [this](lua_State* L, const std::any& v) {
      PushObject(L, std::any_cast<const engine::Ref<T>&>(v).get());
    };
  }
  // How a native value type reaches a script.
  template <class T, class F>
  void RegisterPusher(F push) {
    mPushers[std::type_index(typeid(T))] = [push](lua_State* L, const std::any& v) { push(L, std::any_cast<const T&>(v)); };
  }
  void PushObject(lua_State* L, Object* object);
  // The object of a live handle at index, or null.
  static Object* ToObject(lua_State* L, int index);
  template <class T>
  static T* To(lua_State* L, int index) {
    return dynamic_cast<T*>(ToObject(L, index));
  }

  static void PushWait(lua_State* L, std::shared_ptr<WaitObject> wait);
  static std::shared_ptr<WaitObject> ToWait(lua_State* L, int index);

  // Callback shapes that native callbacks may be made from (parameter lists of script functions).
  void RegisterCallbackShape(std::type_index shape) { mCallbackShapes.push_back(shape); }
  bool HasCallbackShape(std::type_index shape) const;

  // A global table of functions (a bound area of the native API).
  void RegisterLibrary(const char* name, const luaL_Reg* functions);

 private:
  static void CountHook(lua_State* L, lua_Debug* ar);
  static void* Allocate(void* domain, void* block, std::size_t oldSize, std::size_t newSize);
  static int MessageHandler(lua_State* L);
  void OpenSandbox();
  void RegisterBuiltinPushers();
  void BeginCall();
  void EndCall();

  lua_State* mState = nullptr;
  std::shared_ptr<LuaRegistry> mRegistry;
  long long mBudget = kDefaultInstructionBudget;
  long long mRemaining = 0;
  long long mMemoryLimit;
  long long mMemoryInUse = 0;
  bool mMemoryRefused = false;
  int mDepth = 0;
  bool mAborting = false;
  LuaFailure* mPendingFailure = nullptr;  // filled by the error handler of the innermost call
  std::unordered_map<std::type_index, std::function<void(lua_State*, const std::any&)>> mPushers;
  std::unordered_map<std::type_index, std::string> mHandleTypes;
  // For objects of types without their own handle type: the registered type they derive from,
  // the latest registered (the most derived) first.
  struct HandleCast {
    std::string name;
    bool (*matches)(Object*);
  };
  std::vector<HandleCast> mHandleCasts;
  std::vector<std::type_index> mCallbackShapes;
};

}  // namespace engine
