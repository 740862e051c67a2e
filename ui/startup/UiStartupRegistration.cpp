/*
 * Binds the stored fields of both start-up windows to their members and then installs the window
 * services, so one call prepares both the loading of the windows and the calls that reach them
 * from the core. Callbacks, the picture index and the closing flag are not listed, being run-time
 * state.
 */
#include "ui/startup/UiStartupRegistration.h"

#include "platform/reflect/Registry.h"
#include "ui/startup/LoadingWindow.h"
#include "ui/startup/StartupWindow.h"
#include "ui/startup/UiStartupServices.h"

namespace vh {

void RegisterUiStartupComponents(engine::Registry& registry) {
  using engine::Field;
  // TipsList holds these structs by value, so they are described as a record of their own; they
  // are not components.
  registry.RegisterRecord<LoadingWindow::TipsInfo>("LoadingWindow.TipsInfo", {Field("Icon", &LoadingWindow::TipsInfo::Icon),
                                                                               Field("Desc", &LoadingWindow::TipsInfo::Desc)});
  // IsFullScreenWindow belongs to WindowBase and is listed separately for each window.
  // LoadingSound is a SoundClip, whose own fields RegisterUiSoundComponents describes.
  registry.Register<LoadingWindow>("LoadingWindow", {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow),
                                                     Field("TipsImage", &LoadingWindow::TipsImage),
                                                     Field("TipText", &LoadingWindow::TipText),
                                                     Field("TweenAlpha", &LoadingWindow::TweenAlpha),
                                                     Field("MinLoadingTime", &LoadingWindow::MinLoadingTime),
                                                     Field("FadeInTime", &LoadingWindow::FadeInTime),
                                                     Field("FadeOutTime", &LoadingWindow::FadeOutTime),
                                                     Field("TipsList", &LoadingWindow::TipsList),
                                                     Field("LoadingSound", &LoadingWindow::LoadingSound)});
  // FadeInTime and FadeOutTime are stored in the window's sense; OnCreated crosses them when it
  // hands them to the fader.
  registry.Register<StartupWindow>("StartupWindow", {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow),
                                                     Field("StartupImages", &StartupWindow::StartupImages),
                                                     Field("Background", &StartupWindow::Background),
                                                     Field("CloseFadeOutTime", &StartupWindow::CloseFadeOutTime),
                                                     Field("WaitingTime", &StartupWindow::WaitingTime),
                                                     Field("FadeInTime", &StartupWindow::FadeInTime),
                                                     Field("FadeOutTime", &StartupWindow::FadeOutTime)});
  UiStartupServices::Install();
}

}  // namespace vh
