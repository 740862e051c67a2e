/*
 * Adds the leaderboard's types to the reflection registry so that their members can be reached by
 * name. Two plain records go in first, the board settings and the colour pair, followed by the
 * window, its rows and the tips window. As in any such table, the compiler checks the member
 * pointers but not the strings, so a misspelt string still builds.
 */
#include "player/rank/RankRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/rank/RankAwardTipsWindow.h"
#include "player/rank/RankItem.h"
#include "player/rank/RankWindow.h"

namespace vh {

void RegisterRankComponents(engine::Registry& registry) {
  using engine::Field;
  // RankInfo and ColorPair are plain structs, not components, hence RegisterRecord. IconColor
  // starts as opaque white, so a board shows its icon unless its alpha is set to 0.001 or less.
  registry.RegisterRecord<RankInfo>(
      "RankWindow.RankInfo",
      {Field("RankType", &RankInfo::RankType), Field("NameTextId", &RankInfo::NameTextId), Field("Icon", &RankInfo::Icon),
       Field("IconColor", &RankInfo::IconColor), Field("WeekRankAwardId", &RankInfo::WeekRankAwardId),
       Field("TipTextId", &RankInfo::TipTextId)});
  registry.RegisterRecord<ColorPair>("RankWindow.ColorPair",
                                     {Field("Color", &ColorPair::Color), Field("Color2", &ColorPair::Color2)});
  registry.Register<RankWindow>(
      "RankWindow",
      {Field("RankInfoList", &RankWindow::RankInfoList), Field("MainColors", &RankWindow::MainColors),
       Field("MinorColors", &RankWindow::MinorColors), Field("RankCacheTime", &RankWindow::RankCacheTime),
       Field("ScrollModifierItemCount", &RankWindow::ScrollModifierItemCount), Field("Title", &RankWindow::Title),
       Field("TimeTitle", &RankWindow::TimeTitle), Field("AwardButton", &RankWindow::AwardButton),
       Field("AwardButtonImage", &RankWindow::AwardButtonImage), Field("AwardButtonText", &RankWindow::AwardButtonText),
       Field("AwardButtonColor", &RankWindow::AwardButtonColor), Field("RankingText", &RankWindow::RankingText),
       Field("ScoresText", &RankWindow::ScoresText), Field("RankIcon", &RankWindow::RankIcon),
       Field("ProfileIcon", &RankWindow::ProfileIcon), Field("Grid", &RankWindow::Grid),
       Field("ScrollRectModifier", &RankWindow::ScrollRectModifier), Field("LeftButton", &RankWindow::LeftButton),
       Field("RightButton", &RankWindow::RightButton), Field("RankNode", &RankWindow::RankNode),
       Field("WaitNetNode", &RankWindow::WaitNetNode), Field("NetFailedNode", &RankWindow::NetFailedNode),
       Field("BgSprite", &RankWindow::BgSprite)});
  // The row's private copies of colours, board and player are not listed, because Initial fills
  // them at run time. The two colour lists and the top-three marks are vectors, so a template may
  // hold any number of each.
  registry.Register<RankItem>(
      "RankItem",
      {Field("Color1Image", &RankItem::Color1Image), Field("Color2Image", &RankItem::Color2Image),
       Field("TopThreeImage", &RankItem::TopThreeImage), Field("RankingText", &RankItem::RankingText),
       Field("NicknameText", &RankItem::NicknameText), Field("ScoresText", &RankItem::ScoresText),
       Field("RankIcon", &RankItem::RankIcon), Field("ProfileIcon", &RankItem::ProfileIcon), Field("Line", &RankItem::Line)});
  // TipText is the only member of its own that this window exposes; the full-screen flag comes
  // from WindowBase.
  registry.Register<RankAwardTipsWindow>(
      "RankAwardTipsWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("TipText", &RankAwardTipsWindow::TipText)});
}

}  // namespace vh
