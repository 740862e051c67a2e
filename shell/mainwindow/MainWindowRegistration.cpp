#include "shell/mainwindow/MainWindowRegistration.h"

#include "platform/reflect/Registry.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/SceneEntryButton.h"

namespace vh {

void RegisterMainWindowComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<MainWindow>("MainWindow", {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow),
                                               Field("SceneList", &MainWindow::SceneList),
                                               Field("ShowWindow", &MainWindow::ShowWindow)});
  registry.Register<SceneEntryButton>("SceneEntryButton", {Field("Label", &SceneEntryButton::Label),
                                                           Field("UnlockMark", &SceneEntryButton::UnlockMark)});
}

}  // namespace vh
