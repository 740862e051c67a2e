/*
 * Draws one row of a board from the colours, board settings and player entry handed in. Initial
 * keeps copies of all three and then sets each control that the template provides, leaving the
 * board icon to ShowRankIcon.
 */
#include "player/rank/RankItem.h"

#include "platform/ui/SpriteFromAsset.h"
#include "player/data/PlayerText.h"
#include "ui/text/LanguageText.h"

namespace vh {

void ShowRankIcon(engine::Image* image, const RankInfo& info) {
  if (!image) return;
  if (!info.ShowsIcon()) {
    image->gameObject()->SetActive(false);
    image->SetSprite(nullptr);
    return;
  }
  image->gameObject()->SetActive(true);
  image->SetSprite(info.Icon ? engine::MakeSprite(*info.Icon.asset, info.Icon.group) : nullptr);
  image->SetColor(info.IconColor);
}

void RankItem::Initial(const ColorPair& cp, const RankInfo& ri, const PlayerMiniInfo& pi, int ranking,
                       const ScoresFormatter& formatter, int rankId) {
  mColorPair = cp;
  mRankInfo = ri;
  mInfo = pi;
  for (const engine::Ref<engine::Image>& image : Color1Image)
    if (image) image->SetColor(cp.Color);
  for (const engine::Ref<engine::Image>& image : Color2Image)
    if (image) image->SetColor(cp.Color2);
  // ranking is a row index from 0, so 0 to 2 are places 1 to 3, and a negative index gets no mark.
  for (const engine::Ref<engine::GameObject>& mark : TopThreeImage)
    if (mark) mark->SetActive(ranking >= 0 && ranking <= 2);
  ShowRankIcon(RankIcon.get(), ri);
  if (NicknameText) {
    const LanguageText* language = LanguageText::GetSingleton();
    // An empty name falls back to the localized default, or to empty text without a language
    // table.
    NicknameText->SetText(!pi.nickname.empty() ? pi.nickname
                          : language             ? language->GetText(playertext::kDefaultNicknameText)
                                                 : std::string());
  }
  if (ScoresText && formatter) ScoresText->SetText(formatter(rankId, pi.score));
  if (RankingText) RankingText->SetText(std::to_string(ranking + 1));
  // Uses the copy, since GetIcon stores its parse result and cannot be called on the const pi.
  if (ProfileIcon) ProfileIcon->Initial(mInfo.GetIcon());
}

}  // namespace vh
