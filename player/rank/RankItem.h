#pragma once
// One row of a board: its two colours, the top-three marks on rows 0 to 2, the board's icon,
// the name, the score, the place (row index + 1) and the avatar.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/profile/ProfileIcon.h"
#include "player/rank/PlayerMiniInfo.h"
#include "player/rank/RankInfo.h"

namespace vh {

class RankItem : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "RankItem";
  using ScoresFormatter = std::function<std::string(int rankId, std::uint32_t scores)>;

  std::vector<engine::Ref<engine::Image>> Color1Image;
  std::vector<engine::Ref<engine::Image>> Color2Image;
  std::vector<engine::Ref<engine::GameObject>> TopThreeImage;
  engine::Ref<engine::Text> RankingText;
  engine::Ref<engine::Text> NicknameText;
  engine::Ref<engine::Text> ScoresText;
  engine::Ref<engine::Image> RankIcon;
  engine::Ref<vh::ProfileIcon> ProfileIcon;
  engine::Ref<engine::GameObject> Line;

  void Initial(const ColorPair& cp, const RankInfo& ri, const PlayerMiniInfo& pi, int ranking,
               const ScoresFormatter& formatter, int rankId);

  const PlayerMiniInfo& info() const { return mInfo; }

 private:
  ColorPair mColorPair;
  RankInfo mRankInfo;
  PlayerMiniInfo mInfo;
};

// Shows the board's icon in its colour, or hides it (sprite cleared) for an alpha of 0.001 or less.
void ShowRankIcon(engine::Image* image, const RankInfo& info);

}  // namespace vh
