/*
 * Tells the engine's registry which HUD component types exist, under which names, and which of
 * their members go with which field names. The icon item types share a field list built by
 * ItemFields, and two of them append a field of their own before they are registered. The windows
 * list two flags taken from WindowBase, and the managers other than GeneralSceneUIManager are
 * registered by name alone.
 */
#include "scene/hud/HudRegistration.h"

#include "platform/reflect/Registry.h"
#include "scene/hud/HintButtonDisplay.h"
#include "scene/hud/SceneSpriteDayNightCountWindow.h"
#include "scene/hud/SceneSpriteIconItem.h"
#include "scene/hud/SceneSpriteListWindow.h"
#include "scene/hud/SceneUIManager.h"
#include "scene/hud/SceneUIParam.h"

namespace vh {
namespace {

// Builds the list anew for each item type, because FieldOf is typed by the component being
// registered and the inherited members must be described as fields of Item. A field that all icon
// items share belongs here; one that a single type has is pushed on by the caller.
template <class Item>
std::vector<engine::FieldOf<Item>> ItemFields() {
  using engine::Field;
  return {Field("Index", &Item::Index), Field("Root", &Item::Root), Field("Normal", &Item::Normal), Field("Found", &Item::Found)};
}

}  // namespace

void RegisterSceneHudComponents(engine::Registry& registry) {
  using engine::Field;
  using P = SceneUIParam;
  // Each string repeats the name of the member it is paired with, so renaming a member here means
  // deciding about its string too.
  registry.Register<SceneUIParam>(
      "SceneUIParam",
      {Field("ScrollRect", &P::ScrollRect), Field("Viewport", &P::Viewport), Field("Grid", &P::Grid),
       Field("DialogTextbox", &P::DialogTextbox), Field("DialogWindow", &P::DialogWindow), Field("Bottom", &P::Bottom),
       Field("IconTV", &P::IconTV), Field("HintFindoutButton", &P::HintFindoutButton), Field("BubbleFadeInTime", &P::BubbleFadeInTime),
       Field("BubbleFadeOutTime", &P::BubbleFadeOutTime), Field("ShowItemInScreenTime", &P::ShowItemInScreenTime),
       Field("ChangeItemStateTime", &P::ChangeItemStateTime), Field("ShowItemCurve", &P::ShowItemCurve),
       Field("BubbleNode", &P::BubbleNode)});
  registry.Register<HintButtonDisplay>(
      "HintButtonDisplay", {Field("HintCountText", &HintButtonDisplay::HintCountText), Field("AdImage", &HintButtonDisplay::AdImage)});
  registry.Register<SceneSpriteIconItem>("SceneSpriteIconItem", ItemFields<SceneSpriteIconItem>());
  auto countFields = ItemFields<SceneSpriteIconCount>();
  // Added by hand because ItemFields is also instantiated for the base item, which has no
  // itemcount and would not compile with it.
  countFields.push_back(Field("itemcount", &SceneSpriteIconCount::itemcount));
  registry.Register<SceneSpriteIconCount>("SceneSpriteIconCount", countFields);
  auto newbieFields = ItemFields<SceneSpriteNewbieIcon>();
  newbieFields.push_back(Field("NewbieFiger", &SceneSpriteNewbieIcon::NewbieFiger));
  registry.Register<SceneSpriteNewbieIcon>("SceneSpriteNewbieIcon", newbieFields);
  // The count window derives from the list window and still gets its own full list further down,
  // so a flag added for one window has to be added to the others as well.
  registry.Register<SceneSpriteListWindow>(
      "SceneSpriteListWindow", {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("IsHUD", &WindowBase::IsHUD)});
  registry.Register<SceneSpriteCountWindow>(
      "SceneSpriteCountWindow", {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("IsHUD", &WindowBase::IsHUD)});
  registry.Register<SceneSpriteDayNightCountWindow>(
      "SceneSpriteDayNightCountWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("IsHUD", &WindowBase::IsHUD)});
  // This counter derives from engine::Component directly and not from the icon item, so it has no
  // Index, Root, Normal or Found to register.
  registry.Register<SceneSpriteDayNightIconCount>(
      "SceneSpriteDayNightIconCount",
      {Field("SpriteIcon", &SceneSpriteDayNightIconCount::SpriteIcon), Field("itemcount", &SceneSpriteDayNightIconCount::itemcount),
       Field("DayIconString", &SceneSpriteDayNightIconCount::DayIconString),
       Field("NightIconString", &SceneSpriteDayNightIconCount::NightIconString)});
  registry.Register<SpriteListSceneUIManager>("SpriteListSceneUIManager");
  registry.Register<SpriteCountIconManager>("SpriteCountIconManager");
  registry.Register<SpriteDayNightCountIconManager>("SpriteDayNightCountIconManager");
  registry.Register<SceneTagCountManager>("SceneTagCountManager");
  registry.Register<SceneSpecialEndlessTagCountManager>("SceneSpecialEndlessTagCountManager");
  registry.Register<GeneralSceneUIManager>("GeneralSceneUIManager",
                                           {Field("SceneUIWindowName", &GeneralSceneUIManager::SceneUIWindowName),
                                            Field("SceneUIGroupName", &GeneralSceneUIManager::SceneUIGroupName)});
}

}  // namespace vh
