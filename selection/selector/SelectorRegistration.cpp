#include "selection/selector/SelectorRegistration.h"

#include "platform/reflect/Registry.h"
#include "selection/selector/ActivitySelectPage.h"
#include "selection/selector/SceneSelectorItem.h"
#include "selection/selector/SceneSelectorPlayerInfo.h"
#include "selection/selector/SceneSelectorSceneInfo.h"
#include "selection/selector/SelectItem.h"

namespace vh {

void RegisterSelectorComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<SceneSelectorItem>("SceneSelectorItem", {Field("IconImage", &SceneSelectorItem::IconImage),
                                                             Field("IconImageTC", &SceneSelectorItem::IconImageTC),
                                                             Field("BackgroundSprite", &SceneSelectorItem::BackgroundSprite)});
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
  registry.Register<ActivitySelectPage>(
      "ActivitySelectPage",
      {Field("ScrollTweenAlpha", &ActivitySelectPage::ScrollTweenAlpha), Field("BgSprite", &ActivitySelectPage::BgSprite),
       Field("ActivityNode", &ActivitySelectPage::ActivityNode),
       Field("PlayerMakerCommunity", &ActivitySelectPage::PlayerMakerCommunity),
       Field("Cooperation", &ActivitySelectPage::Cooperation), Field("Banner", &ActivitySelectPage::Banner)});
  registry.Register<SceneActivityItem>("SceneActivityItem", {Field("IconImage", &SceneActivityItem::IconImage),
                                                             Field("Title", &SceneActivityItem::Title)});
  using H = SceneSelectorPlayerInfo;
  registry.Register<H>(
      "SceneSelectorPlayerInfo",
      {Field("MoonText", &H::MoonText), Field("StaminaText", &H::StaminaText), Field("GoldText", &H::GoldText),
       Field("StaminaTimeText", &H::StaminaTimeText), Field("DiamondText", &H::DiamondText),
       Field("AdTicketText", &H::AdTicketText), Field("ExpText", &H::ExpText), Field("GhostText", &H::GhostText),
       Field("HomeFurnitureText", &H::HomeFurnitureText), Field("LevelText", &H::LevelText),
       Field("ExpSlider", &H::ExpSlider), Field("GhostSlider", &H::GhostSlider),
       Field("HomeFurnitureSlider", &H::HomeFurnitureSlider), Field("MoonSlider", &H::MoonSlider),
       Field("SteaminaSlider", &H::SteaminaSlider), Field("AdTicketDot", &H::AdTicketDot)});
  registry.Register<SelectItem>(
      "SelectItem",
      {Field("Scroll", &SelectItem::Scroll), Field("Grid", &SelectItem::Grid),
       Field("GridChildOnCenter", &SelectItem::GridChildOnCenter), Field("ScrollTweenAlpha", &SelectItem::ScrollTweenAlpha),
       Field("SceneSelectorInfo", &SelectItem::SceneSelectorInfo), Field("SelectItemTime", &SelectItem::SelectItemTime),
       Field("AutoSelectItemTime", &SelectItem::AutoSelectItemTime), Field("RollSound", &SelectItem::RollSound),
       Field("BgSprite", &SelectItem::BgSprite)});
}

}  // namespace vh
