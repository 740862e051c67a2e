#pragma once
// The one UTF-8 reading rule: only the shortest form of each code point is valid, and no
// surrogates (U+D800..U+DFFF) nor values past U+10FFFF. Each invalid sequence (a bad lead byte,
// or a lead with the continuation bytes after it, up to the length it announces) gives one
// U+FFFD, so one damaged or cut-off character never turns into several.
#include <string>
#include <string_view>

namespace engine::text {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine::text
