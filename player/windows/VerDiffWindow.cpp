/*
 * Shows the device copy and the server copy side by side and reports the player's choice through a
 * callback. OnCreated fills both halves through ShowCopy, and both buttons lead to Answer.
 * OnDestroy covers the case where no button was pressed, with mAnswered shared between the two so
 * that only one answer goes out.
 */
#include "player/windows/VerDiffWindow.h"

#include <string>

#include "platform/object/World.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/login/ServerVerData.h"

namespace vh {

bool VerDiffWindow::OnCreated(const WindowParams& param) {
  vh::PlayerData* const* local = ParamAt<vh::PlayerData*>(param, 0);
  const ServerVerData* server = ParamAt<ServerVerData>(param, 1);
  if (!local || !*local || !server) return false;
  mUserSelectFunc = ParamCallbackAt<ActionBool>(param, 2);
  ShowCopy((*local)->level, (*local)->exp, (*local)->gold, LocalLevelText.get(), LocalExpText.get(), LocalExpSlider.get(),
           LocalGoldText.get());
  ShowCopy(server->Level, server->Exp, server->Gold, ServerLevelText.get(), ServerExpText.get(), ServerExpSlider.get(),
           ServerGoldText.get());
  if (ServerButton)
    ServerButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &VerDiffWindow::ServerButton_Click));
  if (LocalButton)
    LocalButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &VerDiffWindow::LocalButton_Click));
  return true;
}

// 150 of 600 gives 0.25. The result isn't clamped, so exp above need gives more than 1.
float VerDiffWindow::ExpBar(std::uint32_t exp, std::uint32_t need) {
  return need == 0 ? 0.0f : static_cast<float>(exp) / static_cast<float>(need);
}

void VerDiffWindow::ShowCopy(std::uint32_t level, std::uint32_t exp, std::uint32_t gold, engine::Text* levelText,
                             engine::Text* expText, engine::Slider* expSlider, engine::Text* goldText) {
  const std::uint32_t need = Player::GetTotalExpOnLevel(level);
  if (levelText) levelText->SetText(std::to_string(level));
  if (expText) expText->SetText(std::to_string(exp) + "/" + std::to_string(need));
  if (expSlider) expSlider->SetValueWithoutNotify(ExpBar(exp, need));
  if (goldText) goldText->SetText(std::to_string(gold));
}

void VerDiffWindow::Answer(bool useServer) {
  if (mAnswered) return;
  // Set before the callback runs, so that a callback which closes the window can't trigger a
  // second answer from OnDestroy.
  mAnswered = true;
  mUserSelectFunc(useServer);
  engine::Destroy(gameObject());
}

void VerDiffWindow::OnDestroy() {
  if (!mAnswered) {
    mAnswered = true;
    mUserSelectFunc(false);
  }
  WindowBase::OnDestroy();
}

}  // namespace vh
