#pragma once
// How deep arrays and objects nest in a JSON text, counted by a scan that builds nothing.
// Readers that walk or copy a tree recursively check it before anything else, so a hostile
// text cannot exhaust the stack.
#include <string_view>

namespace engine {

// The nesting limit of every JSON document read from outside.
inline constexpr int kMaxJsonNesting = 1024;

// False when some array or object lies deeper than maxDepth levels; texts inside strings do
// not count. The text need not be valid JSON.
bool JsonNestingWithin(std::string_view text, int maxDepth = kMaxJsonNesting);

}  // namespace engine
