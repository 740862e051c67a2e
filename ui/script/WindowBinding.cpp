// Window stacks, windows and their events as scripts see them. A script subscribes a function
// with stack:AddWindowCloseEvent(fn) and takes it off with the Remove form; a function is on an
// event once.
#include <any>
#include <map>
#include <new>
#include <utility>

#include "ui/script/ScriptBindWindow.h"
#include "ui/script/WindowBinding.h"
#include "lua.hpp"
#include "platform/script/LuaCallback.h"
#include "platform/script/LuaDomain.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowStack.h"

namespace vh {

namespace {

using engine::LuaDomain;

// Registry field that holds the one Subscriptions object of a Lua state and its coroutines, which
// share a registry.
constexpr const char* kSubscriptionsKey = "vh.subscriptions";

// The native callbacks made for script functions, by (event, function), so that Remove finds
// the callback that Add put on the event.
struct Subscriptions {
  // The owner reference tells whether the event still exists. The callback sits in std::any
  // because its type changes with the event's argument list.
  struct Entry {
    engine::Ref<engine::Object> owner;
    std::any callback;
  };
  std::map<std::pair<const void*, const void*>, Entry> entries;

  // An entry whose owner is gone must leave before AddHandler's lookup, since a new event may be
  // placed at the same address and would seem to be subscribed already.
  void DropDeadOwners() {
    for (auto it = entries.begin(); it != entries.end();) it = it->second.owner ? std::next(it) : entries.erase(it);
  }
};

// Run by Lua as __gc. Lua frees the userdata's memory itself, so the destructor is called here
// without a delete.
int DestroySubscriptions(lua_State* L) {
  static_cast<Subscriptions*>(lua_touserdata(L, 1))->~Subscriptions();
  return 0;
}

// Returns the state's Subscriptions, building it on first use inside a Lua userdata. The stack is
// left as it was found, and the reference stays valid after the pop because the registry keeps the
// userdata alive.
Subscriptions& SubscriptionsOf(lua_State* L) {
  if (lua_getfield(L, LUA_REGISTRYINDEX, kSubscriptionsKey) != LUA_TUSERDATA) {
    lua_pop(L, 1);
    new (lua_newuserdatauv(L, sizeof(Subscriptions), 0)) Subscriptions();
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, DestroySubscriptions);
    // Set before the metatable is attached: Lua marks an object for finalizing only if __gc is
    // present at that moment.
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, kSubscriptionsKey);
  }
  auto* subscriptions = static_cast<Subscriptions*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return *subscriptions;
}

// Takes a pointer to a Delegate member apart into its owner class and argument types, so one
// handler template can serve events of different signatures, each with its own callback type.
template <class M>
struct EventOf;
template <class O, class... A>
struct EventOf<engine::Delegate<void(A...)> O::*> {
  using Owner = O;
  using Callback = engine::Callback<void(A...)>;
  static Callback Make(const engine::ScriptFunction& function) { return engine::MakeLuaCallback<A...>(function); }
};

template <auto Member>
int AddHandler(lua_State* L) {
  using Event = EventOf<decltype(Member)>;
  auto* owner = LuaDomain::To<typename Event::Owner>(L, 1);
  // A wrong type leaves through a Lua error, so the check stands before any object with a
  // destructor is made.
  luaL_checktype(L, 2, LUA_TFUNCTION);
  if (!owner) return 0;
  Subscriptions& subscriptions = SubscriptionsOf(L);
  subscriptions.DropDeadOwners();
  // The pair is the event's address and the function's identity, so the same function may be on
  // several events, but on each just once.
  const auto key = std::make_pair(static_cast<const void*>(&(owner->*Member)), lua_topointer(L, 2));
  if (subscriptions.entries.contains(key)) return 0;
  typename Event::Callback callback = Event::Make(engine::ScriptFunction{LuaDomain::From(L).Ref(L, 2)});
  if (!callback) return 0;
  (owner->*Member).Add(callback);
  subscriptions.entries[key] = {owner, std::any(std::move(callback))};
  return 0;
}

template <auto Member>
int RemoveHandler(lua_State* L) {
  using Event = EventOf<decltype(Member)>;
  auto* owner = LuaDomain::To<typename Event::Owner>(L, 1);
  luaL_checktype(L, 2, LUA_TFUNCTION);
  if (!owner) return 0;
  Subscriptions& subscriptions = SubscriptionsOf(L);
  auto found = subscriptions.entries.find(std::make_pair(static_cast<const void*>(&(owner->*Member)), lua_topointer(L, 2)));
  if (found == subscriptions.entries.end()) return 0;
  (owner->*Member).Remove(std::any_cast<const typename Event::Callback&>(found->second.callback));
  // Erased after the call above, whose argument refers into this entry.
  subscriptions.entries.erase(found);
  return 0;
}

int StackId(lua_State* L) {
  auto* stack = LuaDomain::To<WindowStack>(L, 1);
  if (!stack) return 0;
  lua_pushinteger(L, stack->Id());
  return 1;
}

int CloseWindow(lua_State* L) {
  auto* stack = LuaDomain::To<WindowStack>(L, 1);
  auto* window = LuaDomain::To<engine::GameObject>(L, 2);
  if (stack && window) stack->DestroyWindow(window);
  return 0;
}

int WindowStackOf(lua_State* L) {
  auto* window = LuaDomain::To<WindowBase>(L, 1);
  LuaDomain::From(L).PushObject(L, window ? window->WindowStack() : nullptr);
  return 1;
}

int GroupName(lua_State* L) {
  auto* window = LuaDomain::To<WindowBase>(L, 1);
  if (!window) return 0;
  lua_pushstring(L, window->GroupName().c_str());
  return 1;
}

int CreateScriptUI(lua_State* L) {
  auto* window = LuaDomain::To<WindowBase>(L, 1);
  const char* uiName = luaL_checkstring(L, 2);
  auto* parent = LuaDomain::To<engine::GameObject>(L, 3);
  LuaDomain& domain = LuaDomain::From(L);
  WindowParams params;
  // Arguments after the parent become window parameters: for window:CreateScriptUI(name, parent,
  // a, b) the top is 5, and indices 4 and 5 are taken.
  for (int i = 4; i <= lua_gettop(L); ++i) params.push_back(domain.ToAny(L, i));
  domain.PushObject(L, window ? window->CreateScriptUI(uiName, parent, params) : nullptr);
  return 1;
}

// Each Add and Remove pair is instantiated with the same member pointer, which is what makes their
// keys agree. The null pair ends the list.
const luaL_Reg kStackMethods[] = {
    {"Id", StackId},
    {"DestroyWindow", CloseWindow},
    {"AddCreateWindowEvent", AddHandler<&WindowStack::CreateWindowEvent>},
    {"RemoveCreateWindowEvent", RemoveHandler<&WindowStack::CreateWindowEvent>},
    {"AddWindowCloseEvent", AddHandler<&WindowStack::WindowCloseEvent>},
    {"RemoveWindowCloseEvent", RemoveHandler<&WindowStack::WindowCloseEvent>},
    {"AddPrimitiveWindowCloseEvent", AddHandler<&WindowStack::PrimitiveWindowCloseEvent>},
    {"RemovePrimitiveWindowCloseEvent", RemoveHandler<&WindowStack::PrimitiveWindowCloseEvent>},
    {"AddReleaseWindowStackEvent", AddHandler<&WindowStack::ReleaseWindowStackEvent>},
    {"RemoveReleaseWindowStackEvent", RemoveHandler<&WindowStack::ReleaseWindowStackEvent>},
    {nullptr, nullptr}};

const luaL_Reg kWindowMethods[] = {{"WindowStack", WindowStackOf},
                                   {"GroupName", GroupName},
                                   {"CreateScriptUI", CreateScriptUI},
                                   {"AddDestroyWindow", AddHandler<&WindowBase::DestroyWindow>},
                                   {"RemoveDestroyWindow", RemoveHandler<&WindowBase::DestroyWindow>},
                                   {nullptr, nullptr}};

}  // namespace

void OpenWindowBinding(LuaDomain& domain) {
  domain.RegisterObjectType<WindowStack>("WindowStack", LuaDomain::kHandleTypeComponent, kStackMethods);
  domain.RegisterObjectType<WindowBase>("WindowBase", LuaDomain::kHandleTypeComponent, kWindowMethods);
  // Names WindowBase as its base type and brings no methods of its own.
  domain.RegisterObjectType<ScriptBindWindow>("ScriptBindWindow", "WindowBase", nullptr);
}

}  // namespace vh
