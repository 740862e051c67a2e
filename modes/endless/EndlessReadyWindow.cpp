/*
 * Packs up to three pairs of text id and count into one parameter list, opens the banner with it,
 * and unpacks the same positions when the window is created. The single-line and map forms both
 * end in the vector form, so the parameter order is written in one place. The tap and the timed
 * close both lead to Finish, which destroys the window and runs the callback.
 */
#include "modes/endless/EndlessReadyWindow.h"

#include <string>

#include "modes/windows/ModeWindowOpener.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"

namespace vh {

EndlessReadyWindow* EndlessReadyWindow::Show(int textId, int count, ReadyStyle style, Action finished) {
  // The zeros above and below put the pair in the middle: id 7 with count 2 gives ids {0, 7, 0}
  // and counts {0, 2, 0}.
  return Show(std::vector<int>{0, textId, 0}, std::vector<int>{0, count, 0}, style, std::move(finished));
}

EndlessReadyWindow* EndlessReadyWindow::Show(const std::vector<int>& textIds, const std::vector<int>& counts,
                                             ReadyStyle style, Action finished) {
  engine::GameObject* window = OpenModeWindow(kWindowName, {textIds, counts, style, std::move(finished)});
  return window ? window->GetComponent<EndlessReadyWindow>() : nullptr;
}

EndlessReadyWindow* EndlessReadyWindow::Show(const std::map<int, int>& textIdCounts, ReadyStyle style, Action finished) {
  std::vector<int> textIds(kLines, 0);
  std::vector<int> counts(kLines, 0);
  std::size_t line = 0;
  for (const auto& [textId, count] : textIdCounts) {
    // Pairs beyond the third are dropped; unfilled lines keep id 0 and count 0.
    if (line >= textIds.size()) break;
    textIds[line] = textId;
    counts[line] = count;
    ++line;
  }
  return Show(textIds, counts, style, std::move(finished));
}

bool EndlessReadyWindow::OnCreated(const WindowParams& param) {
  const auto* textIds = ParamAt<std::vector<int>>(param, 0);
  const auto* counts = ParamAt<std::vector<int>>(param, 1);
  // A missing style counts as Ready, so the banner waits for a tap instead of closing by itself.
  const ReadyStyle style = ParamEnumAt<ReadyStyle>(param, 2).value_or(ReadyStyle::Ready);
  mFinishFunc = ParamCallbackAt<Action>(param, 3);
  for (std::size_t i = 0; i < TextBox.size(); ++i) {
    LanguageTextBox* box = TextBox[i].get();
    if (!box) continue;
    // A template with more lines than given shows them empty.
    const int textId = textIds && i < textIds->size() ? (*textIds)[i] : 0;
    const int count = counts && i < counts->size() ? (*counts)[i] : 0;
    box->SetFormatText(false);
    box->SetTextId(textId);
    box->SetParams({"x" + std::to_string(count)});
  }
  if (PressToContinue) PressToContinue->SetActive(style == ReadyStyle::Ready);
  if (style == ReadyStyle::Ready) {
    if (Background) Background->Click.Add([this](engine::PointerEventData&) { Finish(); });
  } else {
    engine::StartCoroutine(this, CloseAfterTips());
  }
  return true;
}

engine::Task EndlessReadyWindow::CloseAfterTips() {
  co_await engine::WaitForSeconds{TipsTime};
  Finish();
}

void EndlessReadyWindow::Finish() {
  Action finished = mFinishFunc;
  // Emptied before the callback runs, so a second call to Finish can't run it again.
  mFinishFunc = {};
  engine::Destroy(gameObject());
  if (finished) finished();
}

}  // namespace vh
