/*
 * Wraps one Lua state with a reduced library set, an instruction budget and a memory limit, and
 * converts values between native code and scripts. Native code enters scripts through Call or
 * Resume, which bracket the run with BeginCall and EndCall; the budget and the abort flag belong
 * to the outermost run and are shared by nested ones. CountHook and Allocate enforce the limits
 * from inside Lua, and the guarded pcall, xpcall and resume consult the abort flag. PushAny and
 * ToAny carry values across, with engine objects and waits travelling as userdata that own a
 * native handle.
 */
#include "platform/script/LuaDomain.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#include "lua.hpp"
#include "platform/log/Debug.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/script/bindings/EngineBindings.h"

namespace engine {

namespace {

// Instructions between two budget checks, so a run can pass its budget by up to one step.
constexpr int kHookStep = 1000;
constexpr const char* kHandleMark = "__vh_handle";
constexpr const char* kCollectOptionRefused = "collectgarbage option not allowed: %s";

struct ObjectHandle {
  engine::Ref<Object> target;
};
struct WaitHandle {
  std::shared_ptr<WaitObject> wait;
};

// The __gc of userdata built by placement new: Lua frees only the raw memory, so the destructor
// must run here to release the reference inside.
template <class T>
int DestroyUserdata(lua_State* L) {
  static_cast<T*>(lua_touserdata(L, 1))->~T();
  return 0;
}

// PushObject makes a new userdata each time, so two handles to one object are different Lua values
// and need this comparison. Two handles whose objects are gone both give null and compare equal.
int HandleEquals(lua_State* L) {
  lua_pushboolean(L, LuaDomain::ToObject(L, 1) == LuaDomain::ToObject(L, 2));
  return 1;
}

int HandleToString(lua_State* L) {
  Object* object = LuaDomain::ToObject(L, 1);
  std::string type = "Object";
  if (luaL_getmetafield(L, 1, "__name") == LUA_TSTRING) type = lua_tostring(L, -1);
  std::string text = type + ": ";
  if (!object) text += "null";
  else if (auto* go = dynamic_cast<GameObject*>(object)) text += go->name();
  else if (auto* component = dynamic_cast<Component*>(object)) text += component->gameObject()->name();
  lua_pushstring(L, text.c_str());
  return 1;
}


int LimitedCollectGarbage(lua_State* L) {
  const std::string_view option = luaL_optstring(L, 1, "collect");
  if (option == "count") {
    // LUA_GCCOUNT gives whole kilobytes and LUA_GCCOUNTB the remaining bytes: 3 and 512 come out
    // as 3.5.
    lua_pushnumber(L, lua_gc(L, LUA_GCCOUNT) + lua_gc(L, LUA_GCCOUNTB) / 1024.0);
    return 1;
  }
  if (option == "collect") {
    lua_gc(L, LUA_GCCOLLECT);
    lua_pushinteger(L, 0);
    return 1;
  }
  return luaL_error(L, kCollectOptionRefused, option.data());
}

int PrintToLog(lua_State* L) {
  std::string line;
  const int count = lua_gettop(L);
  for (int i = 1; i <= count; ++i) {
    if (i > 1) line += "\t";
    // luaL_tolstring honours __tostring and leaves its string on the stack, hence the pop on each
    // round.
    line += luaL_tolstring(L, i, nullptr);
    lua_pop(L, 1);
  }
  Debug::Log(line);
  return 0;
}

// pcall, xpcall and coroutine.resume as the base library has them, except that an aborted run
// passes through: a script cannot catch its own budget running out.
int FinishProtected(lua_State* L, int status, lua_KContext extra) {
  if (status != LUA_OK && status != LUA_YIELD) {
    if (LuaDomain::From(L).aborting()) return lua_error(L);
    lua_pushboolean(L, 0);
    lua_pushvalue(L, -2);
    return 2;
  }
  return lua_gettop(L) - static_cast<int>(extra);
}

int GuardedPcall(lua_State* L) {
  luaL_checkany(L, 1);
  // The true goes below the function, so on success the stack already reads true, results.
  lua_pushboolean(L, 1);
  lua_insert(L, 1);
  const int status = lua_pcallk(L, lua_gettop(L) - 2, LUA_MULTRET, 0, 0, FinishProtected);
  return FinishProtected(L, status, 0);
}

int GuardedXpcall(lua_State* L) {
  const int count = lua_gettop(L);
  luaL_checktype(L, 2, LUA_TFUNCTION);
  lua_pushboolean(L, 1);
  lua_pushvalue(L, 1);
  // Turns f, handler, args, true, f into f, handler, true, f, args. The handler stays at slot 2
  // for lua_pcallk, and the two slots below the true are what extra leaves out.
  lua_rotate(L, 3, 2);
  const int status = lua_pcallk(L, count - 2, LUA_MULTRET, 2, 2, FinishProtected);
  return FinishProtected(L, status, 2);
}

int GuardedResume(lua_State* L) {
  lua_State* co = lua_tothread(L, 1);
  luaL_argexpected(L, co, 1, "coroutine");
  const int count = lua_gettop(L) - 1;
  // Status OK with an empty stack means the coroutine has finished; one not yet started still
  // holds its function.
  if (lua_status(co) == LUA_OK && lua_gettop(co) == 0) {
    lua_pushboolean(L, 0);
    lua_pushliteral(L, "cannot resume dead coroutine");
    return 2;
  }
  if (!lua_checkstack(co, count)) {
    lua_pushboolean(L, 0);
    lua_pushliteral(L, "too many arguments to resume");
    return 2;
  }
  lua_xmove(L, co, count);
  int results = 0;
  const int status = lua_resume(co, L, count, &results);
  if (status == LUA_OK || status == LUA_YIELD) {
    if (!lua_checkstack(L, results + 1)) return luaL_error(L, "too many results to resume");
    lua_pushboolean(L, 1);
    lua_xmove(co, L, results);
    return results + 1;
  }
  // The error value has to be on the calling thread before it can be raised again or returned
  // after false.
  lua_xmove(co, L, 1);
  if (LuaDomain::From(L).aborting()) return lua_error(L);
  lua_pushboolean(L, 0);
  lua_insert(L, -2);
  return 2;
}

// A null function removes the global.
void SetGlobalFunction(lua_State* L, const char* name, lua_CFunction function) {
  if (function) lua_pushcfunction(L, function);
  else lua_pushnil(L);
  lua_setglobal(L, name);
}

// Runs for an error raised outside any protected call. Returning from it makes Lua abort the
// process, so the log line is the last trace.
int Panic(lua_State* L) {
  Debug::LogError(std::string("Unprotected script failure: ") + (lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "?"));
  return 0;
}

}  // namespace

LuaDomain::LuaDomain(long long memoryLimitBytes)
    : mRegistry(std::make_shared<LuaRegistry>()), mMemoryLimit(memoryLimitBytes) {
  mState = lua_newstate(&LuaDomain::Allocate, this);
  lua_atpanic(mState, Panic);
  *static_cast<LuaDomain**>(lua_getextraspace(mState)) = this;
  mRegistry->state = mState;
  mRegistry->domain = this;
  lua_sethook(mState, &LuaDomain::CountHook, LUA_MASKCOUNT, kHookStep);
  OpenSandbox();
  RegisterBuiltinPushers();
  // The root handle type has to exist before the engine bindings, because RegisterHandleType reads
  // the metatable of a named base at once.
  RegisterHandleType(kHandleTypeObject, nullptr, nullptr);
  luaL_newmetatable(mState, kWaitObjectType);
  lua_pushcfunction(mState, DestroyUserdata<WaitHandle>);
  lua_setfield(mState, -2, "__gc");
  lua_pop(mState, 1);
  OpenEngineBindings(*this);
}

LuaDomain::~LuaDomain() {
  // Native references go first, so that nothing reaches into the state once it closes.
  for (int ref : mRegistry->live) luaL_unref(mState, LUA_REGISTRYINDEX, ref);
  mRegistry->live.clear();
  mRegistry->state = nullptr;
  mRegistry->domain = nullptr;
  // Closing runs the remaining __gc functions and frees every block through Allocate, so it
  // happens while this object's members are still alive.
  lua_close(mState);
}

// Works for coroutines as well as the main thread, since Lua starts each new thread's extra space
// as a copy of the main thread's.
LuaDomain& LuaDomain::From(lua_State* L) { return **static_cast<LuaDomain**>(lua_getextraspace(L)); }

void LuaDomain::OpenSandbox() {
  lua_State* L = mState;
  const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
                                {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
                                {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const luaL_Reg& library : libraries) {
    // The last argument also sets the global; the module copy left on the stack is popped.
    luaL_requiref(L, library.name, library.func, 1);
    lua_pop(L, 1);
  }
  // Has to follow the opening of the libraries, which would put the names back.
  for (const char* name : {"load", "loadfile", "dofile", "require"}) SetGlobalFunction(L, name, nullptr);
  SetGlobalFunction(L, "collectgarbage", LimitedCollectGarbage);
  SetGlobalFunction(L, "print", PrintToLog);
  SetGlobalFunction(L, "pcall", GuardedPcall);
  SetGlobalFunction(L, "xpcall", GuardedXpcall);
  lua_getglobal(L, LUA_COLIBNAME);
  lua_pushcfunction(L, GuardedResume);
  lua_setfield(L, -2, "resume");
  lua_pop(L, 1);
  lua_getglobal(L, LUA_STRLIBNAME);
  lua_pushnil(L);
  lua_setfield(L, -2, "dump");  // binary chunks have no use without load
  lua_pop(L, 1);
}

// The error handler of protected calls: describes the failing frame before the stack unwinds.
int LuaDomain::MessageHandler(lua_State* L) {
  LuaDomain& domain = From(L);
  // Only Call sets mPendingFailure, and it points to the record of the innermost Call, so a nested
  // failure does not overwrite the outer one's.
  if (domain.mPendingFailure) *domain.mPendingFailure = LuaFailure::Collect(L, 1, 1);  // level 0 is this handler
  lua_settop(L, 1);
  return 1;
}

void LuaDomain::CountHook(lua_State* L, lua_Debug* /*ar*/) {
  LuaDomain& domain = From(L);
  // A budget of 2500 goes to 1500, 500 and then -500, so the third hook raises the error. The
  // count is not refilled within the run, so later hooks raise it again.
  domain.mRemaining -= kHookStep;
  if (domain.mRemaining > 0) return;
  domain.mAborting = true;
  luaL_error(L, "%s", kRunawayText);
}

// Lua's allocator: a null block's old size names the kind of object, not a size.
void* LuaDomain::Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
  LuaDomain& domain = *static_cast<LuaDomain*>(self);
  const long long held = block ? static_cast<long long>(oldSize) : 0;
  if (newSize == 0) {
    std::free(block);
    domain.mMemoryInUse -= held;
    return nullptr;
  }
  // Only the difference counts against the limit: a block going from 100 to 160 bytes adds 60, and
  // a shrinking one gives a negative number that lowers the total.
  const long long grown = static_cast<long long>(newSize) - held;
  if (grown > 0 && domain.mMemoryInUse + grown > domain.mMemoryLimit) {
    // Refused: Lua collects and asks again once, then fails the call with a memory error.
    if (domain.mDepth > 0) {
      domain.mMemoryRefused = true;
      domain.mAborting = true;
    }
    return nullptr;
  }
  void* moved = std::realloc(block, newSize);
  // When realloc fails the old block stays valid, so its size stays counted.
  if (moved) domain.mMemoryInUse += grown;
  return moved;
}

void LuaDomain::BeginCall() {
  // Only the outermost entry refills the budget. A script that calls native code which calls a
  // script again goes on spending the same one, so nesting gains no extra time.
  if (mDepth++ == 0) {
    mRemaining = mBudget;
    mAborting = false;
    mMemoryRefused = false;
  }
}

void LuaDomain::EndCall() {
  // The flag stays up until the outermost run has ended, so scripts further out cannot swallow the
  // abort through a guarded call.
  if (--mDepth == 0) mAborting = false;
}

bool LuaDomain::LoadModule(std::string_view source, const std::string& chunkName, LuaFailure* failure) {
  LuaFailure local;
  LuaFailure& target = failure ? *failure : local;
  target = {};
  // "t": source text only, a precompiled chunk is refused.
  if (luaL_loadbufferx(mState, source.data(), source.size(), chunkName.c_str(), "t") != LUA_OK) {
    target.message = lua_tostring(mState, -1);
    lua_pop(mState, 1);
    return false;
  }
  // The compiled chunk is on the stack as a function; running it is what defines the module's
  // contents.
  return Call(0, 0, &target);
}

// Expects the function and then its arguments on the main state's stack, and takes them off
// whatever the outcome. On success nresults values are left, on failure nothing.
bool LuaDomain::Call(int nargs, int nresults, LuaFailure* failure) {
  lua_State* L = mState;
  LuaFailure local;
  LuaFailure& target = failure ? *failure : local;
  target = {};
  // The function's own slot. With 5 values on the stack and 2 arguments this is 3; the handler
  // goes in there and moves the function to 4, so base then names the handler.
  const int base = lua_gettop(L) - nargs;
  lua_pushcfunction(L, MessageHandler);
  lua_insert(L, base);
  LuaFailure* outer = std::exchange(mPendingFailure, &target);
  BeginCall();
  const int status = lua_pcall(L, nargs, nresults, base);
  // Read before EndCall lowers mDepth; 1 means this is the outermost run.
  const bool outOfMemory = mMemoryRefused && mDepth == 1;
  EndCall();
  mPendingFailure = outer;
  if (status != LUA_OK) {
    if (outOfMemory) {
      target.scriptError = false;
      target.message = kMemoryCapText;
    } else if (status != LUA_ERRRUN || !target.scriptError) {
      target.scriptError = false;
      target.message = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "script failure";
    }
    lua_pop(L, 1);
    lua_remove(L, base);
    return false;
  }
  lua_remove(L, base);
  return true;
}

// A yield ends the run as far as the budget is concerned, so a coroutine resumed from outside any
// script starts each step with a full one. Yielded values stay on the thread's stack, and the
// caller has to pop them before the next resume.
int LuaDomain::Resume(lua_State* thread, int nargs, int* nresults, LuaFailure* failure) {
  BeginCall();
  const int status = lua_resume(thread, nullptr, nargs, nresults);
  const bool outOfMemory = mMemoryRefused && mDepth == 1;
  EndCall();
  if (status != LUA_OK && status != LUA_YIELD && failure) {
    // A thread that failed keeps its stack, so its failing frame can still be read.
    if (outOfMemory) failure->message = kMemoryCapText;
    else if (status == LUA_ERRRUN) *failure = LuaFailure::Collect(thread, -1, 0);
    else failure->message = lua_type(thread, -1) == LUA_TSTRING ? lua_tostring(thread, -1) : "script failure";
  }
  return status;
}

void LuaDomain::RegisterBuiltinPushers() {
  // The null pointers passed below carry only a type; they are never read.
  auto number = [this]<class T>(T*) {
    mPushers[std::type_index(typeid(T))] = [this](lua_State* L, const std::any& v) {
      if constexpr (std::is_floating_point_v<T>) lua_pushnumber(L, static_cast<lua_Number>(std::any_cast<T>(v)));
      else lua_pushinteger(L, static_cast<lua_Integer>(std::any_cast<T>(v)));
    };
  };
  number(static_cast<int*>(nullptr));
  number(static_cast<unsigned*>(nullptr));
  number(static_cast<long*>(nullptr));
  number(static_cast<long long*>(nullptr));
  number(static_cast<unsigned long*>(nullptr));
  number(static_cast<float*>(nullptr));
  number(static_cast<double*>(nullptr));
  mPushers[typeid(bool)] = [this](lua_State* L, const std::any& v) { lua_pushboolean(L, std::any_cast<bool>(v)); };
  mPushers[typeid(std::string)] = [this](lua_State* L, const std::any& v) {
    const auto& text = std::any_cast<const std::string&>(v);
    lua_pushlstring(L, text.data(), text.size());
  };
  mPushers[typeid(std::string_view)] = [this](lua_State* L, const std::any& v) {
    const auto text = std::any_cast<std::string_view>(v);
    lua_pushlstring(L, text.data(), text.size());
  };
  mPushers[typeid(const char*)] = [this](lua_State* L, const std::any& v) { lua_pushstring(L, std::any_cast<const char*>(v)); };
  mPushers[typeid(std::vector<std::string>)] = [this](lua_State* L, const std::any& v) {
    const auto& items = std::any_cast<const std::vector<std::string>&>(v);
    lua_createtable(L, static_cast<int>(items.size()), 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
      lua_pushlstring(L, items[i].data(), items[i].size());
      lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
  };
  mPushers[typeid(ScriptArgs)] = [this](lua_State* L, const std::any& v) {
    const auto& items = std::any_cast<const ScriptArgs&>(v);
    lua_createtable(L, static_cast<int>(items.size()), 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Recursive, so lists can nest. An empty element is pushed as nil and leaves its index
      // unset, while later elements keep their positions.
      PushAny(L, items[i]);
      lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
  };
  mPushers[typeid(ScriptTable)] = [this](lua_State* L, const std::any& v) { std::any_cast<const ScriptTable&>(v).ref.Push(L); };
  mPushers[typeid(ScriptFunction)] = [this](lua_State* L, const std::any& v) {
    std::any_cast<const ScriptFunction&>(v).ref.Push(L);
  };
  mPushers[typeid(LuaRef)] = [this](lua_State* L, const std::any& v) { std::any_cast<const LuaRef&>(v).Push(L); };
  mPushers[typeid(std::shared_ptr<WaitObject>)] = [this](lua_State* L, const std::any& v) {
    PushWait(L, std::any_cast<std::shared_ptr<WaitObject>>(v));
  };
  mPushers[typeid(Object*)] = [this](lua_State* L, const std::any& v) { PushObject(L, std::any_cast<Object*>(v)); };
  mPushers[typeid(engine::Ref<Object>)] = [this](lua_State* L, const std::any& v) {
    PushObject(L, std::any_cast<const engine::Ref<Object>&>(v).get());
  };
}

void LuaDomain::PushAny(lua_State* L, const std::any& value) {
  if (!value.has_value()) {
    lua_pushnil(L);
    return;
  }
  // Looked up by the exact stored type: the entry for Object* does not serve a pointer to a
  // derived class. An unknown type still pushes nil, so the number of pushed values stays right
  // for the caller.
  auto found = mPushers.find(std::type_index(value.type()));
  if (found == mPushers.end()) {
    Debug::LogError(std::string(kUnsupportedValueText) + value.type().name());
    lua_pushnil(L);
    return;
  }
  found->second(L, value);
}

// Each type returned here has a pusher in RegisterBuiltinPushers, so a value can be handed back
// through PushAny. Nil becomes an empty any, which PushAny turns into nil again.
std::any LuaDomain::ToAny(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN:
      return static_cast<bool>(lua_toboolean(L, index));
    case LUA_TNUMBER:
      // Integers are kept apart from floats: 3 arrives as an int64 and 3.0 as a double.
      if (lua_isinteger(L, index)) return static_cast<std::int64_t>(lua_tointeger(L, index));
      return static_cast<double>(lua_tonumber(L, index));
    case LUA_TSTRING: {
      std::size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      return std::string(text, size);
    }
    case LUA_TTABLE:
      return ScriptTable{Ref(L, index)};
    case LUA_TFUNCTION:
      return ScriptFunction{Ref(L, index)};
    case LUA_TUSERDATA:
      // Waits and object handles are both userdata, so the wait type is tried first; userdata of
      // neither kind ends as an empty object reference.
      if (auto wait = ToWait(L, index)) return wait;
      return engine::Ref<Object>(ToObject(L, index));
    case LUA_TTHREAD:
      return Ref(L, index);
    default:
      return {};
  }
}

LuaRef LuaDomain::Ref(lua_State* L, int index) {
  lua_pushvalue(L, index);
  return LuaRef::Pop(L, mRegistry);
}

void LuaDomain::RegisterHandleType(const char* name, const char* baseName, const luaL_Reg* methods) {
  lua_State* L = mState;
  luaL_newmetatable(L, name);
  lua_pushboolean(L, 1);
  lua_setfield(L, -2, kHandleMark);
  lua_pushcfunction(L, DestroyUserdata<ObjectHandle>);
  lua_setfield(L, -2, "__gc");
  lua_pushcfunction(L, HandleEquals);
  lua_setfield(L, -2, "__eq");
  lua_pushcfunction(L, HandleToString);
  lua_setfield(L, -2, "__tostring");
  lua_newtable(L);
  if (methods) luaL_setfuncs(L, methods, 0);
  if (baseName) {
    // The method table falls back to the base's method table, which may fall back further in turn.
    // The base must already be registered, since its __index is read here.
    lua_createtable(L, 0, 1);
    luaL_getmetatable(L, baseName);
    lua_getfield(L, -1, "__index");
    lua_setfield(L, -3, "__index");
    lua_pop(L, 1);
    lua_setmetatable(L, -2);
  }
  lua_setfield(L, -2, "__index");
  lua_pop(L, 1);
}

void LuaDomain::PushObject(lua_State* L, Object* object) {
  engine::Ref<Object> target(object);
  if (!target) {
    lua_pushnil(L);
    return;
  }
  const char* type = kHandleTypeObject;
  // The exact class is tried first. Otherwise the cast tests run from the last entry back, so a
  // more specific type is found before its base only if it stands after it in the list.
  auto found = mHandleTypes.find(std::type_index(typeid(*object)));
  if (found != mHandleTypes.end()) {
    type = found->second.c_str();
  } else {
    for (auto it = mHandleCasts.rbegin(); it != mHandleCasts.rend(); ++it) {
      if (it->matches(object)) {
        type = it->name.c_str();
        break;
      }
    }
  }
  new (lua_newuserdatauv(L, sizeof(ObjectHandle), 0)) ObjectHandle{std::move(target)};
  luaL_setmetatable(L, type);
}

Object* LuaDomain::ToObject(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TUSERDATA) return nullptr;
  // luaL_getmetafield pushes nothing when the field is absent, so only the path below pops. The
  // mark keeps other userdata, such as waits, from being read as an ObjectHandle.
  if (luaL_getmetafield(L, index, kHandleMark) == LUA_TNIL) return nullptr;
  lua_pop(L, 1);
  return static_cast<ObjectHandle*>(lua_touserdata(L, index))->target.get();
}

void LuaDomain::PushWait(lua_State* L, std::shared_ptr<WaitObject> wait) {
  if (!wait) {
    lua_pushnil(L);
    return;
  }
  new (lua_newuserdatauv(L, sizeof(WaitHandle), 0)) WaitHandle{std::move(wait)};
  luaL_setmetatable(L, kWaitObjectType);
}

std::shared_ptr<WaitObject> LuaDomain::ToWait(lua_State* L, int index) {
  // luaL_testudata gives null for a value of another type instead of raising an error, so callers
  // may probe any value.
  auto* handle = static_cast<WaitHandle*>(luaL_testudata(L, index, kWaitObjectType));
  return handle ? handle->wait : nullptr;
}

bool LuaDomain::HasCallbackShape(std::type_index shape) const {
  return std::find(mCallbackShapes.begin(), mCallbackShapes.end(), shape) != mCallbackShapes.end();
}

void LuaDomain::RegisterLibrary(const char* name, const luaL_Reg* functions) {
  // An existing global table is extended, so several calls can add to one library; a function with
  // the same name replaces the earlier one.
  if (lua_getglobal(mState, name) != LUA_TTABLE) {
    lua_pop(mState, 1);
    lua_newtable(mState);
  }
  luaL_setfuncs(mState, functions, 0);
  lua_setglobal(mState, name);
}

}  // namespace engine
