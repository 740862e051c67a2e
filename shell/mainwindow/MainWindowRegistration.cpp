/*
 * Makes the main window and its helper components known to the reflection registry, pairing each
 * type name with the public fields that can be set by name. It also installs the provider through
 * which the home reaches the window's bars. That provider is a function which asks for the
 * instance, not a stored pointer, so registration needs no window to exist and need not be
 * repeated when one opens or closes.
 */
#include "shell/mainwindow/MainWindowRegistration.h"

#include "core/switch/ServiceProvider.h"
#include "platform/reflect/Registry.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/PlaceholderPage.h"
#include "shell/mainwindow/SceneEntryButton.h"

namespace vh {

void RegisterMainWindowComponents(engine::Registry& registry) {
  using engine::Field;
  using W = MainWindow;
  // Each string repeats its member's name, and IsFullScreenWindow comes from the base class. A new
  // field that the template should set needs an entry here as well as its declaration.
  registry.Register<MainWindow>(
      "MainWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("SceneList", &W::SceneList),
       Field("ShowWindow", &W::ShowWindow), Field("DockRect", &W::DockRect), Field("DockButtons", &W::DockButtons),
       Field("Background", &W::Background), Field("SidesDis", &W::SidesDis),
       Field("ButtonEffectGroup", &W::ButtonEffectGroup), Field("BGM", &W::BGM),
       Field("NewPlayerGift", &W::NewPlayerGift), Field("NewPlayerGiftDot", &W::NewPlayerGiftDot),
       Field("AdCard", &W::AdCard), Field("ProfileIcon", &W::ProfileIcon), Field("GhostIcon", &W::GhostIcon),
       Field("HomeFurniture", &W::HomeFurniture), Field("YoutubeEvent", &W::YoutubeEvent), Field("Mail", &W::Mail),
       Field("PerDaySign", &W::PerDaySign), Field("SpringTips", &W::SpringTips), Field("Spring2021", &W::Spring2021),
       Field("Spring2021AR", &W::Spring2021AR), Field("TopBgTween", &W::TopBgTween),
       Field("BottomBgTween", &W::BottomBgTween), Field("ShowLevelAwardDelay", &W::ShowLevelAwardDelay)});
  // The list is empty because the placeholder has no fields to set.
  registry.Register<PlaceholderPage>("PlaceholderPage", {});
  registry.Register<MainDockButton>("MainDockButton",
                                    {Field("Key", &MainDockButton::Key), Field("Effect", &MainDockButton::Effect)});
  // The home's bars seam reaches the live main window, and nothing once it has closed.
  ServiceProvider<IHomeMainBars>::Install([]() -> IHomeMainBars* { return MainWindow::Instance(); });
  registry.Register<SceneEntryButton>("SceneEntryButton", {Field("Label", &SceneEntryButton::Label),
                                                           Field("UnlockMark", &SceneEntryButton::UnlockMark)});
}

}  // namespace vh
