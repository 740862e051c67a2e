#pragma once
// A banner of up to three lines, each a tag name followed by "x" and a count: closed by a tap
// (Ready) or after TipsTime seconds (Tip), then its finished callback runs.
#include <map>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class EndlessReadyWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "EndlessReadyWindow";
  static constexpr int kLines = 3;
  enum class ReadyStyle { Ready = 0, Tip = 1 };

  std::vector<engine::Ref<LanguageTextBox>> TextBox;
  engine::Ref<engine::GameObject> PressToContinue;
  engine::Ref<DynamicEventGameObject> Background;
  float TipsTime = 1.0f;

  // One line, in the middle of the three.
  static EndlessReadyWindow* Show(int textId, int count, ReadyStyle style, Action finished);
  static EndlessReadyWindow* Show(const std::vector<int>& textIds, const std::vector<int>& counts, ReadyStyle style,
                                  Action finished);
  // The lines in the map's order.
  static EndlessReadyWindow* Show(const std::map<int, int>& textIdCounts, ReadyStyle style, Action finished);

  // Positions: 0 text ids, 1 counts, 2 ReadyStyle, 3 finished.
  bool OnCreated(const WindowParams& param) override;

 private:
  void Finish();
  engine::Task CloseAfterTips();

  Action mFinishFunc;
};

}  // namespace vh
