#pragma once
// The advert debug log: one text that keeps its last 40 lines, and a window that shows it from
// the next logged text on while it is open.
#include <functional>
#include <string>
#include <string_view>

#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowBase.h"

namespace vh::ads {

class AdmobDebugWindow : public WindowBase {
 public:
  static constexpr int kMaxLines = 40;

  engine::Ref<engine::Text> LogText;

  static void Log(std::string_view text);
  static const std::string& LogContent();
  // Empties the log and forgets every open window (tests).
  static void ResetLog();

  bool OnCreated(const WindowParams& param) override;
  void OnDestroy() override;

 private:
  void Refresh();
};

}  // namespace vh::ads
