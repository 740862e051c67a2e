#pragma once
// What the editor sets per board, and the colour pairs of the rows.
#include <string>

#include "platform/assets/SpriteAsset.h"
#include "platform/math/Color.h"
#include "platform/reflect/AssetRef.h"

namespace vh {

struct RankInfo {
  // The board's name on the server.
  std::string RankType;
  int NameTextId = 0;
  engine::AssetRef<engine::SpriteAsset> Icon;
  // An alpha of 0.001 or less shows no icon.
  engine::Color IconColor{1, 1, 1, 1};
  // The member of sheet Table/RankAward with this board's weekly awards.
  int WeekRankAwardId = 0;
  int TipTextId = 0;

  bool ShowsIcon() const { return IconColor.a > 0.001f; }
};

struct ColorPair {
  engine::Color Color{1, 1, 1, 1};
  engine::Color Color2{1, 1, 1, 1};
};

}  // namespace vh
