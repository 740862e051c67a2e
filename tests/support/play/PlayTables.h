#pragma once
// The tables scene-play suites read: a "Setting" sheet of table "Table" and an "English"
// language table, behind a table manager, the game settings and the language manager on a
// host object.
#include <map>
#include <string>

namespace engine {
class GameObject;
}

namespace vhtest {

// settings: key -> value text of sheet Table/Setting; texts: id -> English text.
void InstallPlayTables(engine::GameObject* host, const std::map<std::string, std::string>& settings,
                       const std::map<int, std::string>& texts);

}  // namespace vhtest
