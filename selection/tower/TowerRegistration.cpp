/*
 * Describes the tower's types to the registry: two records for the floors' award asset, then the
 * window and its list cell, each with the named members it exposes. The template record goes in
 * alongside the window whose towerFloorTemplate reference is read as that type. It keeps no state
 * of its own.
 */
#include "selection/tower/TowerRegistration.h"

#include "platform/reflect/Registry.h"
#include "selection/tower/TowerFloorTemplate.h"
#include "selection/tower/TowerListItem.h"
#include "selection/tower/TowerSceneWindow.h"
#include "selection/widgets/WindowFields.h"

namespace vh {

void RegisterTowerComponents(engine::Registry& registry) {
  using engine::Field;
  using Floor = TowerFloorTemplate::TowerFloor;
  // The names are plain strings that the compiler does not match against the members, so renaming
  // a member needs its string looked at too.
  registry.RegisterRecord<Floor>("TowerFloorTemplate.TowerFloor",
                                 {Field("Index", &Floor::Index), Field("PackageId", &Floor::PackageId)});
  registry.RegisterRecord<TowerFloorTemplate>("TowerFloorTemplate",
                                              {Field("TowerFloors", &TowerFloorTemplate::TowerFloors)});
  using W = TowerSceneWindow;
  // WindowFields adds only IsFullScreenWindow and IsHUD, in front; the members inherited from
  // EntryWindow therefore have to be listed here.
  registry.Register<W>(
      W::kWindowName,
      WindowFields<W>({Field("BackgroundTA", &EntryWindow::BackgroundTA), Field("Background", &EntryWindow::Background),
                       Field("DisableInputTime", &EntryWindow::DisableInputTime),
                       Field("ProducePage", &W::ProducePage), Field("TowerPage", &W::TowerPage),
                       Field("NetFailedPage", &W::NetFailedPage), Field("DescriptionText", &W::DescriptionText),
                       Field("TowerList", &W::TowerList), Field("TowerListContent", &W::TowerListContent),
                       Field("initOnStart", &W::initOnStart), Field("towerFloorTemplate", &W::towerFloorTemplate)}));
  using C = TowerListItem;
  registry.Register<C>("TowerListItem",
                       {Field("EnterNode", &C::EnterNode), Field("SteamNode", &C::SteamNode), Field("Avatar", &C::Avatar),
                        Field("Finished", &C::Finished), Field("Img_Enter", &C::Img_Enter),
                        Field("BackGround", &C::BackGround), Field("floor", &C::floor), Field("BtnStatus", &C::BtnStatus),
                        Field("SteamaCount", &C::SteamaCount), Field("Enter", &C::Enter), Field("Status", &C::Status)});
}

}  // namespace vh
