#pragma once
// The main window's page keys as bit flags; a page's key is the member's name and an icon mask
// is an OR of members.
#include <optional>
#include <string_view>

namespace vh {

enum class MainButton : int { Button1 = 1, Button2 = 2, Button3 = 4, Button4 = 8, Button5 = 16 };

// The member named by a page key, or none for a key that names no member.
inline std::optional<MainButton> ParseMainButton(std::string_view key) {
  constexpr std::string_view names[] = {"Button1", "Button2", "Button3", "Button4", "Button5"};
  for (int i = 0; i < 5; ++i)
    if (key == names[i]) return static_cast<MainButton>(1 << i);
  return std::nullopt;
}

}  // namespace vh
