/*
 * Makes the ghost components and windows known to the engine's registry and hooks the ghost
 * manager into two places that other code asks. A registration ties a text name to a class and a
 * list of field names with their member pointers; the windows' lists pass through WindowFields
 * first. The two hooks at the end store lookups, not pointers, so they follow whatever
 * GhostManager::GetSingleton returns at the time they are called.
 */
#include "selection/ghost/GhostRegistration.h"

#include "core/startup/StartupFollows.h"
#include "core/switch/ServiceProvider.h"
#include "platform/reflect/Registry.h"
#include "selection/ghost/GhostFoundClick.h"
#include "selection/ghost/GhostFoundSpecifiedDate.h"
#include "selection/ghost/GhostGallery.h"
#include "selection/ghost/GhostItem.h"
#include "selection/ghost/GhostManager.h"
#include "selection/ghost/GhostPopupItem.h"
#include "selection/ghost/GhostPopupWindow.h"
#include "selection/ghost/GhostUnlockWindow.h"
#include "selection/widgets/WindowFields.h"

namespace vh {

namespace {

using engine::Field;

// Windows are registered under their own kWindowName, so code that opens one by that constant uses
// the same name as this table.
void RegisterWindows(engine::Registry& registry) {
  using U = GhostUnlockWindow;
  // The quoted field name is separate from the member pointer: renaming the C++ member leaves the
  // registered name as it was, so change the string only together with whatever refers to it.
  registry.Register<U>(U::kWindowName, WindowFields<U>({Field("MedalClip", &U::MedalClip), Field("Icon", &U::Icon),
                                                  Field("CloseButton", &U::CloseButton)}));
  using G = GhostGallery;
  registry.Register<G>(G::kWindowName,
                       WindowFields<G>({Field("ScrollRect", &G::ScrollRect), Field("ContentRect", &G::ContentRect),
                                  Field("Grid", &G::Grid), Field("CollectProgress", &G::CollectProgress),
                                  Field("BgSprite", &G::BgSprite), Field("Arrow", &G::Arrow),
                                  Field("CloseButton", &G::CloseButton)}));
  using P = GhostPopupWindow;
  // The private paging state is not listed: mIndex and mTotalCount start at 0 from the header
  // until the window sets them.
  registry.Register<P>(P::kWindowName, WindowFields<P>({Field("Grid", &P::Grid), Field("CG", &P::CG), Field("TA", &P::TA),
                                                  Field("LeftBtn", &P::LeftBtn), Field("RightBtn", &P::RightBtn),
                                                  Field("Background", &P::Background)}));
}

}  // namespace

void RegisterGhostComponents(engine::Registry& registry) {
  // The empty list means the manager has no fields to fill in by name.
  registry.Register<GhostManager>("GhostManager", {});
  registry.Register<GhostFoundBase>("GhostFoundBase", {Field("GhostId", &GhostFoundBase::GhostId)});
  registry.Register<GhostFoundClick>("GhostFoundClick", {Field("GhostId", &GhostFoundClick::GhostId),
                                                         Field("ClickCount", &GhostFoundClick::ClickCount)});
  registry.Register<GhostFoundSpecifiedDate>(
      "GhostFoundSpecifiedDate",
      {Field("GhostId", &GhostFoundSpecifiedDate::GhostId), Field("isShow", &GhostFoundSpecifiedDate::isShow)});
  RegisterWindows(registry);
  registry.Register<GhostItem>("GhostItem", {Field("GhostIcon", &GhostItem::GhostIcon), Field("GhostIconLv", &GhostItem::GhostIconLv),
                                             Field("FoundBg", &GhostItem::FoundBg), Field("IconColor", &GhostItem::IconColor)});
  registry.Register<GhostGroup>("GhostGroup", {Field("ghostItems", &GhostGroup::ghostItems)});
  using C = GhostPopupItem;
  // The same string as GhostPopupWindow::kCardTemplate, written out a second time here, so the two
  // have to change together.
  registry.Register<C>("GhostPopupItem",
                       {Field("GhostName", &C::GhostName), Field("GhostLv", &C::GhostLv), Field("GetTips", &C::GetTips),
                        Field("GetMoreTips", &C::GetMoreTips), Field("TopMark", &C::TopMark),
                        Field("BottomMark", &C::BottomMark), Field("GhostTipsScroll", &C::GhostTipsScroll),
                        Field("GhostDescription", &C::GhostDescription), Field("BtnTips", &C::BtnTips),
                        Field("GhostLvIcon", &C::GhostLvIcon), Field("GhostIcon", &C::GhostIcon),
                        Field("IconColor", &C::IconColor)});
  // The singleton is looked up on each call, so this can be set before a manager exists. The cast
  // keeps a null pointer null, and the caller must be ready for that.
  StartupFollows::Installed().GhostManager = [] { return static_cast<IFollow*>(GhostManager::GetSingleton()); };
  // Offers the same manager under its second interface, again by a lookup at call time.
  ServiceProvider<GhostCheck::IGhostService>::Install(
      [] { return static_cast<GhostCheck::IGhostService*>(GhostManager::GetSingleton()); });
}

}  // namespace vh
