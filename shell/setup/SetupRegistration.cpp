/*
 * Describes the setup windows to the engine's registry: each call pairs a component type with its
 * name and with a list of named member pointers, through which the values set in a window resource
 * can reach the object. The names are plain strings that the compiler does not check against the
 * resources, so renaming a field means changing both.
 */
#include "shell/setup/SetupRegistration.h"

#include "platform/reflect/Registry.h"
#include "shell/setup/GameSetupWindow.h"
#include "shell/setup/ShareWindows.h"

namespace vh {

void RegisterSetupComponents(engine::Registry& registry) {
  using engine::Field;
  using G = GameSetupWindow;
  // Lists only the public controls and texts. The flags, the tap count and the callback are
  // run-time state and stay out.
  registry.Register<GameSetupWindow>(
      "GameSetupWindow",
      {Field("RestoreButton", &G::RestoreButton), Field("SoundButton", &G::SoundButton),
       Field("BindWxButton", &G::BindWxButton), Field("BindFacebookButton", &G::BindFacebookButton),
       Field("BindGoogleButton", &G::BindGoogleButton), Field("LogoutButton", &G::LogoutButton),
       Field("TitleButton", &G::TitleButton), Field("CloseButton", &G::CloseButton),
       Field("LanguageButton", &G::LanguageButton), Field("UserIdText", &G::UserIdText),
       Field("WechatIcon", &G::WechatIcon), Field("FacebookIcon", &G::FacebookIcon), Field("GoogleIcon", &G::GoogleIcon),
       Field("GuestIcon", &G::GuestIcon), Field("AppleIcon", &G::AppleIcon), Field("SoundText", &G::SoundText),
       Field("Version", &G::Version)});
  using F = FacebookShareWindow;
  // The three addresses are registered beside the buttons because they too are settings of the
  // resource.
  registry.Register<FacebookShareWindow>(
      "FacebookShareWindow",
      {Field("FacebookButton", &F::FacebookButton), Field("InstagramButton", &F::InstagramButton),
       Field("YoutubeButton", &F::YoutubeButton), Field("CloseButton", &F::CloseButton),
       Field("FacebookUrl", &F::FacebookUrl), Field("InstagramUrl", &F::InstagramUrl), Field("YoutubeUrl", &F::YoutubeUrl)});
  registry.Register<YoutubeEventWindow>("YoutubeEventWindow", {Field("GoButton", &YoutubeEventWindow::GoButton),
                                                               Field("CloseButton", &YoutubeEventWindow::CloseButton),
                                                               Field("Url", &YoutubeEventWindow::Url)});
}

}  // namespace vh
