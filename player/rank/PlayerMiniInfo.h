#pragma once
// One entry of a board as the game server sends it.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/data/JsonMembers.h"
#include "player/data/AvatarIconData.h"

namespace vh {

struct PlayerMiniInfo {
  std::string nickname;
  // The avatar as its JSON text.
  std::string icon;
  std::uint32_t time = 0;
  std::uint32_t score = 0;
  std::uint32_t ranking = 0;

  // The avatar, parsed once; a missing or unreadable text gives the default avatar.
  const AvatarIconData& GetIcon();

  static constexpr auto JsonMembers() {
    return std::tuple{engine::JsonField("nickname", &PlayerMiniInfo::nickname), engine::JsonField("icon", &PlayerMiniInfo::icon),
                      engine::JsonField("time", &PlayerMiniInfo::time), engine::JsonField("score", &PlayerMiniInfo::score),
                      engine::JsonField("ranking", &PlayerMiniInfo::ranking)};
  }

 private:
  std::optional<AvatarIconData> mIcon;
};

}  // namespace vh
