/*
 * Runs the coin game: a tap on the game area reaches OnPointClick, which raises the coin count and
 * then sets off the text and the effect, each on its own parent node. The count is kept in the
 * window and can be read after OnGameOver has hidden the play area.
 */
#include "modes/windows/GamePlayWindow.h"

#include <string>

#include "core/config/GameSetting.h"
#include "core/startup/GlobalObjects.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/reflect/Instantiate.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Input.h"

namespace vh {

GamePlayWindow* GamePlayWindow::ShowGamePlayWindow() {
  engine::GameObject* window = OpenModeWindow(kWindowName, {}, kUIGroup);
  return window ? window->GetComponent<GamePlayWindow>() : nullptr;
}

bool GamePlayWindow::OnCreated(const WindowParams& param) {
  if (!WindowBase::OnCreated(param)) return false;
  if (GamePlay)
    DynamicEventGameObject::Get(GamePlay.get())
        ->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &GamePlayWindow::OnGameAreaClick));
  return true;
}

void GamePlayWindow::OnPointClick() {
  const GameSetting* setting = GameSetting::GetSingleton();
  // Without settings the cap is 0 and no coin is added. At the cap a tap still pops its text and
  // plays its effect.
  const int cap = setting ? setting->GamePlayCoinNum() : 0;
  if (mCoinNum < cap) ++mCoinNum;
  if (Tips) Tips->SetActive(false);
  PopText();
  PlayCoinEffect();
  if (Num) Num->SetText(std::to_string(mCoinNum));
}

void GamePlayWindow::PopText() {
  if (!GetText || !PopTextNode) return;
  engine::GameObject* text = engine::Instantiate(*GetText, PopTextNode.get());
  if (!text) return;
  text->SetActive(true);
  // The clone takes the node's own local scale as its local scale.
  text->transform()->SetLocalScale(PopTextNode->transform()->localScale());
  GlobalObjects* global = GlobalObjects::GetSingleton();
  const engine::Camera* camera = global && global->MainCamera ? global->MainCamera->GetComponent<engine::Camera>() : nullptr;
  if (!camera) return;
  // The pointer, at the screen depth of the text.
  const float depth = camera->WorldToScreenPoint(text->transform()->position()).z;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  text->transform()->SetPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, depth}));
}

void GamePlayWindow::PlayCoinEffect() {
  if (!EffectNode) return;
  engine::Transform* node = EffectNode->transform();
  // New effects join at the end and a reused one moves there, so child 0 is the oldest. With ten
  // present, the eleventh tap switches that one off and on to play it again.
  if (node->childCount() >= kMaxCoinEffects) {
    engine::GameObject* oldest = node->GetChild(0)->gameObject();
    oldest->SetActive(false);
    oldest->transform()->SetAsLastSibling();
    oldest->SetActive(true);
    return;
  }
  if (!CoinEffect) return;
  if (engine::GameObject* effect = engine::Instantiate(*CoinEffect, EffectNode.get())) {
    effect->SetActive(true);
    effect->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
}

void GamePlayWindow::OnGameOver(bool hasAd) {
  if (GamePlay) GamePlay->SetActive(false);
  if (EffectNode) EffectNode->SetActive(false);
  if (PopTextNode) PopTextNode->SetActive(false);
  // Without an advert this panel stays hidden too.
  if (GameOver) GameOver->SetActive(hasAd);
}

}  // namespace vh
