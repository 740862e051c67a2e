#pragma once
// The script class model. A class is a table made by the script function Class(name, base,
// fields) and reached as "ClientScript." + name; objects are tables with their class as
// metatable, base classes follow the __index chain. Members whose names begin with "_" are
// private; the fields a class declares are the ones reachable by name; methods are matched by
// name and argument count; "ctor" is the constructor.
#include <string_view>

struct lua_State;

namespace engine {

class LuaClasses {
 public:
  static constexpr const char* kRootTable = "ClientScript";
  static constexpr const char* kConstructor = "ctor";
  static constexpr const char* kClassRegistryKey = "vh.classes";

  enum class Lookup { Found, Missing, Private };

  // Pushes the class of a full name ("ClientScript.Shop.Window") and gives true; false and
  // nothing pushed when there is no such class.
  static bool PushClass(lua_State* L, std::string_view fullName);
  static bool IsClass(lua_State* L, int index);

  // Finds a method taking argc arguments (after self when withSelf), in the class and then its
  // bases; pushes it only when Found.
  static Lookup FindMethod(lua_State* L, int classIndex, std::string_view name, int argc, bool withSelf);
  // Whether the class or a base has a method of that name, whatever its parameters.
  static bool HasMethod(lua_State* L, int classIndex, std::string_view name);
  static bool IsDeclaredField(lua_State* L, int classIndex, std::string_view name);
  // Pushes a new object with the declared defaults of the class and its bases; no constructor runs.
  static void NewObject(lua_State* L, int classIndex);

  // The Class function scripts call; see the header comment.
  static int Define(lua_State* L);
  static bool IsPrivateName(std::string_view name) { return !name.empty() && name[0] == '_'; }
};

}  // namespace engine
