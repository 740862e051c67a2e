#pragma once
// Copies of a player record as the login tests lay them out: on the server, in a save file.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace logintest {

struct Copy {
  std::string device = "device-A";
  std::uint32_t level = 1;
  std::uint32_t exp = 0;
  std::uint32_t gold = 0;
};

// A save root ({"PlayerData": text, "AchievementData": text}) holding the copy.
nlohmann::json RootOf(const Copy& copy, const std::string& achievements = R"({"Finds":"4"})");

}  // namespace logintest
