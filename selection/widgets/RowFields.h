#pragma once
// Fields of a table row read leniently: a missing row or field, or one of another type, reads as
// 0 or as empty text.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class JsonData;
}

namespace vh {

std::int32_t IntOf(const engine::JsonData* row, std::string_view key);
std::int32_t IntOf(const engine::JsonData& row, std::string_view key);
// Whole numbers read as well.
float FloatOf(const engine::JsonData& row, std::string_view key);
std::string StringOf(const engine::JsonData* row, std::string_view key);
std::string StringOf(const engine::JsonData& row, std::string_view key);

}  // namespace vh
