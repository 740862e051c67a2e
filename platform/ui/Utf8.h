#pragma once
// UTF-8 to code points (by the strict rule of platform/text/Utf8Decoder.h) and back.
#include <string>
#include <string_view>

namespace engine::utf8 {

std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);
std::string Encode(std::u32string_view text);

}  // namespace engine::utf8
