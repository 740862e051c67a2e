#pragma once
// A boxed argument of a static call on an Android class.
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using AndroidValue = std::variant<int, std::int64_t, std::string>;

// "int 3", "long 90000", "string \"icon\"": how a recorded call shows an argument.
std::string DescribeAndroidValue(const AndroidValue& value);

}  // namespace engine
