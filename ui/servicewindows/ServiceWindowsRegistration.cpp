/*
 * Ties each window class to its window name and to the members its template fills in. The names
 * are the classes' own kWindowName constants, the same ones LogWindow::Show and
 * StartBackendDownloadWindow::Show pass to CreateWindow, so opening and registering cannot drift
 * apart.
 */
#include "ui/servicewindows/ServiceWindowsRegistration.h"

#include "ui/servicewindows/BackendDownloadResWindow.h"
#include "ui/servicewindows/LogWindow.h"
#include "ui/servicewindows/StartBackendDownloadWindow.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {

namespace {
using engine::Field;
}  // namespace

void RegisterUiServiceWindowsComponents(engine::Registry& registry) {
  // MaxLogCount is registered too, so a template can replace the default of 50.
  RegisterWindow<LogWindow>(registry, LogWindow::kWindowName,
                            {Field("LogText", &LogWindow::LogText), Field("MaxLogCount", &LogWindow::MaxLogCount)});
  RegisterWindow<BackendDownloadResWindow>(
      registry, BackendDownloadResWindow::kWindowName,
      {Field("DownloadProgress", &BackendDownloadResWindow::DownloadProgress),
       Field("DownloadProgressText", &BackendDownloadResWindow::DownloadProgressText),
       Field("Background", &BackendDownloadResWindow::Background),
       Field("CloseButton", &BackendDownloadResWindow::CloseButton)});
  RegisterWindow<StartBackendDownloadWindow>(registry, StartBackendDownloadWindow::kWindowName,
                                             {Field("YesButton", &StartBackendDownloadWindow::YesButton),
                                              Field("NoButton", &StartBackendDownloadWindow::NoButton)});
}

}  // namespace vh
