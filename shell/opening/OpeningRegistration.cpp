#include "shell/opening/OpeningRegistration.h"

#include "platform/reflect/Registry.h"
#include "shell/opening/GlobalOpeningWindow.h"
#include "shell/opening/NewVersionTipsWindow.h"
#include "shell/opening/NoNetWindow.h"
#include "shell/opening/UpdateWindow.h"

namespace vh {

void RegisterOpeningComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<GlobalOpeningWindow>("GlobalOpeningWindow",
                                         {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow),
                                          Field("StartButton", &GlobalOpeningWindow::StartButton),
                                          Field("StartText", &GlobalOpeningWindow::StartText)});
  registry.Register<UpdateWindow>("UpdateWindow", {Field("Content", &UpdateWindow::Content),
                                                   Field("Button", &UpdateWindow::Button),
                                                   Field("Background", &UpdateWindow::Background),
                                                   Field("CloseButton", &UpdateWindow::CloseButton),
                                                   Field("AndroidUrl", &UpdateWindow::AndroidUrl),
                                                   Field("IosUrl", &UpdateWindow::IosUrl)});
  registry.Register<NewVersionTipsWindow>("NewVersionTipsWindow", {Field("CloseButton", &NewVersionTipsWindow::CloseButton)});
  registry.Register<NoNetWindow>("NoNetWindow", {});
}

}  // namespace vh
