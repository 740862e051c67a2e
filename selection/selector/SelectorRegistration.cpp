/*
 * Describes nine component types to the registry, each under a string name with a table that pairs
 * field names with member pointers. The strings are independent of the C++ identifiers, so
 * renaming a member leaves its registered name as it was, while editing a string changes the name
 * the registry knows. A public member missing from its table is not made known by this code. The
 * calls share nothing but the registry and do not depend on each other's results.
 */
#include "selection/selector/SelectorRegistration.h"

#include "platform/reflect/Registry.h"
#include "selection/selector/ActivitySelectPage.h"
#include "selection/selector/SceneSelectorAdTicketWindow.h"
#include "selection/selector/SceneSelectorFollowColor.h"
#include "selection/selector/SceneSelectorItem.h"
#include "selection/selector/SceneSelectorPlayerInfo.h"
#include "selection/selector/SceneSelectorSceneInfo.h"
#include "selection/selector/SceneSelectorWindow.h"
#include "selection/selector/SelectItem.h"

namespace vh {

void RegisterSelectorComponents(engine::Registry& registry) {
  using engine::Field;
  // Only the artwork is listed. The SceneInfo row that the pages read from a tile is not, so it
  // has to be set by code.
  registry.Register<SceneSelectorItem>("SceneSelectorItem", {Field("IconImage", &SceneSelectorItem::IconImage),
                                                             Field("IconImageTC", &SceneSelectorItem::IconImageTC),
                                                             Field("BackgroundSprite", &SceneSelectorItem::BackgroundSprite)});
  // FadeOut and FadeIn are plain values with defaults of 0.2 seconds, not references to objects.
  // The panel's fade loop waits for the length that each of them reports, so a changed duration
  // needs no second setting. The waiting request and the shown row are private running state and
  // stay out.
  registry.Register<SceneSelectorSceneInfo>(
      "SceneSelectorSceneInfo",
      {Field("TitleName", &SceneSelectorSceneInfo::TitleName), Field("LockImage", &SceneSelectorSceneInfo::LockImage),
       Field("Circle2Image", &SceneSelectorSceneInfo::Circle2Image), Field("Progress", &SceneSelectorSceneInfo::Progress),
       Field("ProgressBar", &SceneSelectorSceneInfo::ProgressBar),
       Field("PlayUnlockImage", &SceneSelectorSceneInfo::PlayUnlockImage),
       Field("Separator", &SceneSelectorSceneInfo::Separator),
       Field("SeparatorMoonCountText", &SceneSelectorSceneInfo::SeparatorMoonCountText),
       Field("SeparatorAchievementText", &SceneSelectorSceneInfo::SeparatorAchievementText),
       Field("MasterIcons", &SceneSelectorSceneInfo::MasterIcons), Field("FadeOut", &SceneSelectorSceneInfo::FadeOut),
       Field("FadeIn", &SceneSelectorSceneInfo::FadeIn), Field("TweenAlpha", &SceneSelectorSceneInfo::TweenAlpha)});
  // Unlike the two carousel types below, this page lists no Scroll, Grid or GridChildOnCenter,
  // only the ScrollTweenAlpha they also have.
  registry.Register<ActivitySelectPage>(
      "ActivitySelectPage",
      {Field("ScrollTweenAlpha", &ActivitySelectPage::ScrollTweenAlpha), Field("BgSprite", &ActivitySelectPage::BgSprite),
       Field("ActivityNode", &ActivitySelectPage::ActivityNode),
       Field("PlayerMakerCommunity", &ActivitySelectPage::PlayerMakerCommunity),
       Field("Cooperation", &ActivitySelectPage::Cooperation), Field("Banner", &ActivitySelectPage::Banner),
       Field("CooperationSceneId", &ActivitySelectPage::CooperationSceneId)});
  // No header bears this type's name here; its declaration comes in through one of the other
  // includes, so removing an include that looks unrelated can break this call.
  registry.Register<SceneActivityItem>("SceneActivityItem", {Field("IconImage", &SceneActivityItem::IconImage),
                                                             Field("Title", &SceneActivityItem::Title)});
  using H = SceneSelectorPlayerInfo;
  // The key SteaminaSlider repeats the member's spelling exactly. Tidying the string alone would
  // change the registered name. The optional buttons are listed like the required ones, so the
  // table does not show which may be left empty.
  registry.Register<H>(
      "SceneSelectorPlayerInfo",
      {Field("MoonText", &H::MoonText), Field("StaminaText", &H::StaminaText), Field("GoldText", &H::GoldText),
       Field("StaminaTimeText", &H::StaminaTimeText), Field("DiamondText", &H::DiamondText),
       Field("AdTicketText", &H::AdTicketText), Field("ExpText", &H::ExpText), Field("GhostText", &H::GhostText),
       Field("HomeFurnitureText", &H::HomeFurnitureText), Field("LevelText", &H::LevelText),
       Field("ExpSlider", &H::ExpSlider), Field("GhostSlider", &H::GhostSlider),
       Field("HomeFurnitureSlider", &H::HomeFurnitureSlider), Field("MoonSlider", &H::MoonSlider),
       Field("SteaminaSlider", &H::SteaminaSlider), Field("AdTicketDot", &H::AdTicketDot),
       Field("PlayerProfileIconButton", &H::PlayerProfileIconButton), Field("GhostIconButton", &H::GhostIconButton),
       Field("HomeFurnitureButton", &H::HomeFurnitureButton), Field("AddADTicketButton", &H::AddADTicketButton),
       Field("AddStaminaGoldButton", &H::AddStaminaGoldButton), Field("AddGoldButton", &H::AddGoldButton),
       Field("MoonTipsButton", &H::MoonTipsButton)});
  // Apart from BgSprite, these members are inherited and not declared in SelectItem itself.
  // SceneSelectorWindow repeats the same eight entries, so a new carousel setting must be added to
  // both tables to be available in both forms.
  registry.Register<SelectItem>(
      "SelectItem",
      {Field("Scroll", &SelectItem::Scroll), Field("Grid", &SelectItem::Grid),
       Field("GridChildOnCenter", &SelectItem::GridChildOnCenter), Field("ScrollTweenAlpha", &SelectItem::ScrollTweenAlpha),
       Field("SceneSelectorInfo", &SelectItem::SceneSelectorInfo), Field("SelectItemTime", &SelectItem::SelectItemTime),
       Field("AutoSelectItemTime", &SelectItem::AutoSelectItemTime), Field("RollSound", &SelectItem::RollSound),
       Field("BgSprite", &SelectItem::BgSprite)});
  using W = SceneSelectorWindow;
  // The last three entries are the window's own. BGM refers to an asset, while ImageFlip and
  // SignButton refer to objects. The SoundHelper that plays the music is not listed, so it does
  // not come through this table.
  registry.Register<W>(
      "SceneSelectorWindow",
      {Field("Scroll", &W::Scroll), Field("Grid", &W::Grid),
       Field("GridChildOnCenter", &W::GridChildOnCenter), Field("ScrollTweenAlpha", &W::ScrollTweenAlpha),
       Field("SceneSelectorInfo", &W::SceneSelectorInfo), Field("SelectItemTime", &W::SelectItemTime),
       Field("AutoSelectItemTime", &W::AutoSelectItemTime), Field("RollSound", &W::RollSound),
       Field("ImageFlip", &W::ImageFlip), Field("BGM", &W::BGM), Field("SignButton", &W::SignButton)});
  using A = SceneSelectorAdTicketWindow;
  // TweenAlpha is also a field name of the info panel. The two do not clash, as each table belongs
  // to its own type.
  registry.Register<A>("SceneSelectorAdTicketWindow",
                       {Field("TweenAlpha", &A::TweenAlpha), Field("TweenScale", &A::TweenScale),
                        Field("AdTicketButton", &A::AdTicketButton), Field("AdTicketCount", &A::AdTicketCount),
                        Field("AdTicketAwardShowTime", &A::AdTicketAwardShowTime), Field("Background", &A::Background)});
  registry.Register<SceneSelectorFollowColor>(
      "SceneSelectorFollowColor",
      {Field("TweenColor", &SceneSelectorFollowColor::TweenColor), Field("Image", &SceneSelectorFollowColor::Image)});
}

}  // namespace vh
