#pragma once
// The coin game at the end of a timed scene: every tap adds a coin up to the setting's cap,
// pops a text at the tap and plays a coin effect (at most ten live, the oldest reused).
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class GamePlayWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "GamePlayWindow";
  static constexpr const char* kUIGroup = "global";
  static constexpr int kMaxCoinEffects = 10;

  engine::Ref<engine::GameObject> GamePlay;
  engine::Ref<engine::GameObject> GameOver;
  engine::Ref<engine::Text> Num;
  engine::Ref<engine::GameObject> EffectNode;
  engine::Ref<engine::GameObject> CoinEffect;
  engine::Ref<engine::GameObject> Tips;
  engine::Ref<engine::GameObject> PopTextNode;
  engine::Ref<engine::GameObject> GetText;

  // Opens the window in UI group "global"; null when it cannot be opened.
  static GamePlayWindow* ShowGamePlayWindow();

  // Binds a tap on the game area to OnPointClick.
  bool OnCreated(const WindowParams& param) override;
  void OnPointClick();
  void OnGameOver(bool hasAd);
  int CoinNum() const { return mCoinNum; }

 private:
  void OnGameAreaClick(engine::PointerEventData&) { OnPointClick(); }
  void PopText();
  void PlayCoinEffect();

  int mCoinNum = 0;
};

}  // namespace vh
