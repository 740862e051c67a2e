/*
 * Mirrors the engine's log into a text component while the window is open. OnCreated subscribes
 * HandleLog, which formats each accepted line, appends it to mLogBuff and has Refresh trim the
 * buffer and rebuild the text. The subscription captures this, so both OnClosed and OnDestroy drop
 * it.
 */
#include "ui/servicewindows/LogWindow.h"

#include "core/log/LogManager.h"
#include "ui/windows/WindowManager.h"

namespace vh {

engine::GameObject* LogWindow::Show() {
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* top = windows ? windows->TopWindowStack() : nullptr;
  if (!top) {
    engine::Debug::LogError(std::string(kWindowName) + " needs the Top window stack.");
    return nullptr;
  }
  return top->CreateWindow(kWindowName, WindowManager::GlobalUIGroup, WindowParams{});
}

bool LogWindow::OnCreated(const WindowParams& param) {
  if (!WindowBase::OnCreated(param)) return false;
  // Stored before subscribing, because HandleLog compares against it from the first delivered line
  // on. OnCreated must therefore run on the main thread.
  mMainThread = std::this_thread::get_id();
  mReceivedId = engine::Debug::AddLogReceived(
      [this](std::string_view message, std::string_view stackTrace, engine::LogType type) {
        HandleLog(message, stackTrace, type);
      });
  return true;
}

void LogWindow::OnClosed() { Unregister(); }

void LogWindow::OnDestroy() {
  Unregister();
  WindowBase::OnDestroy();
}

// Clearing the id lets this run from OnClosed and again from OnDestroy, with the second call doing
// nothing.
void LogWindow::Unregister() {
  if (mReceivedId) engine::Debug::RemoveLogReceived(mReceivedId);
  mReceivedId = 0;
}

void LogWindow::OnDisappearance() { transform()->SetAsLastSibling(); }

std::string LogWindow::FormatLine(std::string_view message, std::string_view stackTrace, engine::LogType type) {
  const std::string typeName(engine::LogTypeName(type));
  const std::string text = LogManager::PrefixedMessage(message);
  if (type == engine::LogType::Error || type == engine::LogType::Exception)
    return "[" + typeName + "]:" + text + "\n" + std::string(stackTrace) + "\n";
  return "<" + typeName + ">:" + text + "\n";
}

void LogWindow::HandleLog(std::string_view message, std::string_view stackTrace, engine::LogType type) {
  // A line logged while refreshing would come back here.
  if (std::this_thread::get_id() != mMainThread || mInHandler) return;
  // The thread test comes first, so other threads never reach this flag or the buffer.
  mInHandler = true;
  mLogBuff.push_back(FormatLine(message, stackTrace, type));
  Refresh();
  mInHandler = false;
}

// With MaxLogCount at 50, the 51st line pushes out the first. The empty test ends the trimming
// when the limit is negative.
void LogWindow::Refresh() {
  while (static_cast<int>(mLogBuff.size()) > MaxLogCount && !mLogBuff.empty()) mLogBuff.pop_front();
  if (engine::Text* text = LogText.get()) {
    std::string joined;
    for (const std::string& line : mLogBuff) joined += line;
    text->SetText(std::move(joined));
  }
  transform()->SetAsLastSibling();
}

}  // namespace vh
