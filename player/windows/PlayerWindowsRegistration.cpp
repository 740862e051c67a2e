/*
 * Describes the shortage and save-conflict windows to the registry, each under its class name with
 * the fields it exposes. Every entry pairs a string with a member pointer, so a new field has to
 * be added here before the registry knows of it.
 */
#include "player/windows/PlayerWindowsRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/windows/NoEnoughWindow.h"
#include "player/windows/VerDiffWindow.h"

namespace vh {

void RegisterPlayerWindowsComponents(engine::Registry& registry) {
  using engine::Field;
  // IsFullScreenWindow belongs to WindowBase and is listed again for each window.
  registry.Register<NoEnoughWindow>(
      "NoEnoughWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("TitleText", &NoEnoughWindow::TitleText),
       Field("Background", &NoEnoughWindow::Background), Field("ClickArea", &NoEnoughWindow::ClickArea),
       Field("GoldNoEnoughTextId", &NoEnoughWindow::GoldNoEnoughTextId),
       Field("StaminaNoEnoughTextId", &NoEnoughWindow::StaminaNoEnoughTextId)});
  // The callback and the answered flag are left out, because they are set while the window runs.
  registry.Register<VerDiffWindow>(
      "VerDiffWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("LocalLevelText", &VerDiffWindow::LocalLevelText),
       Field("LocalExpText", &VerDiffWindow::LocalExpText), Field("LocalExpSlider", &VerDiffWindow::LocalExpSlider),
       Field("LocalGoldText", &VerDiffWindow::LocalGoldText), Field("ServerLevelText", &VerDiffWindow::ServerLevelText),
       Field("ServerExpText", &VerDiffWindow::ServerExpText), Field("ServerExpSlider", &VerDiffWindow::ServerExpSlider),
       Field("ServerGoldText", &VerDiffWindow::ServerGoldText), Field("LocalButton", &VerDiffWindow::LocalButton),
       Field("ServerButton", &VerDiffWindow::ServerButton)});
}

}  // namespace vh
