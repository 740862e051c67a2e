#pragma once
// The pieces of compact JSON text, shared by the tree's writer and the mapper's direct writer
// so both write the same bytes.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::jsontext {

// A quoted, escaped text: non-ASCII as \u escapes, broken UTF-8 as U+FFFD.
void AppendString(std::string_view text, std::string& out);
void AppendInteger(std::int64_t value, std::string& out);
// A non-finite number is written as 0 with an error line naming the member, as JSON cannot
// hold it and null would not read back as a number.
void AppendNumber(double value, std::string_view member, std::string& out);

}  // namespace engine::jsontext
