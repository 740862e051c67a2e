/*
 * Tells the reflection registry the names of the level award classes and which of their members
 * can be reached by name. Each Field ties a text to a member pointer, so the text stays the same
 * when the C++ member is renamed.
 */
#include "player/levelaward/LevelAwardRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/levelaward/LevelAwardManager.h"
#include "player/levelaward/PlayerLevelAwardItem.h"
#include "player/levelaward/PlayerLevelAwardWindow.h"

namespace vh {

void RegisterLevelAwardComponents(engine::Registry& registry) {
  using engine::Field;
  // Registered without fields, as the manager declares no data of its own.
  registry.Register<LevelAwardManager>("LevelAwardManager");
  // IsFullScreenWindow is inherited, hence the pointer to the WindowBase member. The rows are not
  // listed, since OnCreated builds them.
  registry.Register<PlayerLevelAwardWindow>(
      "PlayerLevelAwardWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("ScrollView", &PlayerLevelAwardWindow::ScrollView),
       Field("Grid", &PlayerLevelAwardWindow::Grid), Field("HollowTokenButton", &PlayerLevelAwardWindow::HollowTokenButton),
       Field("ExpText", &PlayerLevelAwardWindow::ExpText), Field("LevelText", &PlayerLevelAwardWindow::LevelText),
       Field("ExpSlider", &PlayerLevelAwardWindow::ExpSlider), Field("Postfix", &PlayerLevelAwardWindow::Postfix)});
  // The stored row and the two states are left out, as Initial and RefreshUI set them. The colour
  // lists go by position: entry 0 is Locked, 1 Unlocked, 2 Received.
  registry.Register<PlayerLevelAwardItem>(
      "PlayerLevelAwardItem",
      {Field("PlayerLevelText", &PlayerLevelAwardItem::PlayerLevelText),
       Field("GetAwardButton", &PlayerLevelAwardItem::GetAwardButton),
       Field("GetAwardImage", &PlayerLevelAwardItem::GetAwardImage),
       Field("GetAwardIcon", &PlayerLevelAwardItem::GetAwardIcon), Field("GetAwardText", &PlayerLevelAwardItem::GetAwardText),
       Field("GetAwardCount", &PlayerLevelAwardItem::GetAwardCount),
       Field("VipGetAwardButton", &PlayerLevelAwardItem::VipGetAwardButton),
       Field("VipGetAwardImage", &PlayerLevelAwardItem::VipGetAwardImage),
       Field("VipGetAwardIcon", &PlayerLevelAwardItem::VipGetAwardIcon),
       Field("VipGetAwardText", &PlayerLevelAwardItem::VipGetAwardText),
       Field("VipGetAwardCount", &PlayerLevelAwardItem::VipGetAwardCount),
       Field("ButtonStateColor", &PlayerLevelAwardItem::ButtonStateColor),
       Field("ButtonTextColor", &PlayerLevelAwardItem::ButtonTextColor)});
}

}  // namespace vh
