/*
 * Shows the text id passed as first parameter; without one, TipText is left untouched.
 */
#include "player/rank/RankAwardTipsWindow.h"

namespace vh {

bool RankAwardTipsWindow::OnCreated(const WindowParams& param) {
  const int* textId = ParamAt<int>(param, 0);
  if (textId && TipText) TipText->SetTextId(*textId);
  return true;
}

}  // namespace vh
