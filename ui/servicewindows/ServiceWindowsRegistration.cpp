#include "ui/servicewindows/ServiceWindowsRegistration.h"

#include "ui/servicewindows/BackendDownloadResWindow.h"
#include "ui/servicewindows/LogWindow.h"
#include "ui/servicewindows/StartBackendDownloadWindow.h"

namespace vh {

namespace {
using engine::Field;

// Every window type lists the template flags of the base with its own fields.
template <class W>
void RegisterWindow(engine::Registry& registry, const char* name, std::vector<engine::FieldOf<W>> fields) {
  fields.insert(fields.begin(), {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("IsHUD", &WindowBase::IsHUD)});
  registry.Register<W>(name, std::move(fields));
}
}  // namespace

void RegisterUiServiceWindowsComponents(engine::Registry& registry) {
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
