#pragma once
// A value kept alive in a Lua state's registry for native code. Copies share one slot; the slot
// is released when the last copy goes, or earlier when the state closes.
#include <memory>
#include <unordered_set>

struct lua_State;

namespace engine {

class LuaDomain;

// Shared between a domain and every reference into its registry; emptied before the state closes.
struct LuaRegistry {
  lua_State* state = nullptr;
  LuaDomain* domain = nullptr;
  std::unordered_set<int> live;
};

class LuaRef {
 public:
  LuaRef() = default;
  // Takes the value on top of the stack (and pops it).
  static LuaRef Pop(lua_State* L, const std::shared_ptr<LuaRegistry>& registry);

  // False once the state closed or for an empty reference.
  bool alive() const { return mSlot && mSlot->registry->state; }
  // Pushes the value (nil when not alive) onto the stack of L, a thread of the same state.
  void Push(lua_State* L) const;
  LuaDomain* domain() const { return alive() ? mSlot->registry->domain : nullptr; }

 private:
  struct Slot {
    std::shared_ptr<LuaRegistry> registry;
    int ref = 0;
    ~Slot();
  };
  std::shared_ptr<Slot> mSlot;
};

// A script table (a script object or class) and a script function, as they travel in argument arrays.
struct ScriptTable {
  LuaRef ref;
};
struct ScriptFunction {
  LuaRef ref;
};

}  // namespace engine
