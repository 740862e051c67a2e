#pragma once
// One editor-set field of a registered type, with its owner erased: read from JSON, copy.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class FieldCopyContext;
class FieldReadContext;

struct FieldInfo {
  std::string name;
  // Reads the value into the owner; false (logged) leaves the field as it was.
  std::function<bool(void* owner, const nlohmann::ordered_json& value, FieldReadContext& context)> read;
  std::function<void(const void* from, void* to, FieldCopyContext& context)> copy;
};

}  // namespace engine
