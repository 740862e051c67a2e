/*
 * Appends logged text to one shared log, drops lines from its front once it holds more than 40
 * line breaks, and has the open windows redraw. A window joins the shared list after the base has
 * created it and leaves before the base destroys it.
 */
#include "shell/ads/units/AdmobDebugWindow.h"

#include <algorithm>
#include <vector>

namespace vh::ads {
namespace {

struct DebugLog {
  std::string text;
  int lineBreaks = 0;
  std::vector<AdmobDebugWindow*> windows;
};

DebugLog& TheLog() {
  static DebugLog log;
  return log;
}

}  // namespace

void AdmobDebugWindow::Log(std::string_view text) {
  DebugLog& log = TheLog();
  log.lineBreaks += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  log.text.append(text);
  if (log.lineBreaks > kMaxLines) {
    // Cut after the (count - 40)-th line break.
    int toSkip = log.lineBreaks - kMaxLines;
    // With 43 line breaks the loop runs three times and leaves cut just past the third.
    std::size_t cut = 0;
    while (toSkip-- > 0) cut = log.text.find('\n', cut) + 1;
    log.text.erase(0, cut);
    log.lineBreaks = kMaxLines;
  }
  // A copy is walked, so the list may change during a refresh.
  for (AdmobDebugWindow* window : std::vector<AdmobDebugWindow*>(log.windows)) window->Refresh();
}

const std::string& AdmobDebugWindow::LogContent() { return TheLog().text; }

void AdmobDebugWindow::ResetLog() { TheLog() = {}; }

bool AdmobDebugWindow::OnCreated(const WindowParams& param) {
  if (!WindowBase::OnCreated(param)) return false;
  TheLog().windows.push_back(this);
  return true;
}

void AdmobDebugWindow::OnDestroy() {
  std::erase(TheLog().windows, this);
  WindowBase::OnDestroy();
}

void AdmobDebugWindow::Refresh() {
  if (engine::Text* text = LogText.get()) text->SetText(TheLog().text);
}

}  // namespace vh::ads
