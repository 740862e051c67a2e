#include "shell/opening/OpeningRegistration.h"

#include "platform/reflect/Registry.h"
#include "shell/opening/GlobalOpeningWindow.h"

namespace vh {

void RegisterOpeningComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<GlobalOpeningWindow>("GlobalOpeningWindow",
                                         {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow),
                                          Field("StartButton", &GlobalOpeningWindow::StartButton),
                                          Field("StartText", &GlobalOpeningWindow::StartText)});
}

}  // namespace vh
