#pragma once
// Small home templates for the tests: a scene root with blocks, places and images.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vhtest::home {

using Json = nlohmann::ordered_json;

// Root "Home" with "Background", "Bubbles" and "Blocks" holding the given blocks.
Json Scene(std::vector<Json> blocks);
// A block object; fields are HomeBlock's (RequireLevel, PreUnlockBlock as "Blocks/<name>", ...).
Json Block(const std::string& name, Json fields, std::vector<Json> children = {}, const std::string& type = "HomeBlock");
// A furniture place at x; no items makes a plain decoration.
Json Place(const std::string& name, std::vector<std::uint32_t> items, int gold, float x = 0.0f,
           const std::string& type = "HomeMark");
// A plain image and a home image with its locked colour.
Json Picture(const std::string& name, std::vector<float> color);
Json HomePicture(const std::string& name, std::vector<float> color, std::vector<float> deactive);
// Any object with the given components.
Json Node(const std::string& name, Json components, std::vector<Json> children = {});

}  // namespace vhtest::home
