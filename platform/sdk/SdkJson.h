#pragma once
// Reading the members of an answer payload: a missing or mistyped member reads as empty or 0.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/JsonData.h"

namespace engine::sdkjson {

std::string Text(const JsonData& object, std::string_view key);
// An integer member, or a decimal text of one (native sides send both).
std::int64_t Number(const JsonData& object, std::string_view key);

}  // namespace engine::sdkjson
