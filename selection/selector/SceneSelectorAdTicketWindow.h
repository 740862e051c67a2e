#pragma once
// Turns a rewarded advert into one or two ad tickets; stays open so that several adverts can be
// watched in a row.
#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowBase.h"

namespace engine {
struct PointerEventData;
}

namespace vh {

class SceneSelectorAdTicketWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "AdTicketWindow";
  static constexpr const char* kUIGroup = "sceneselector";
  static constexpr const char* kAwardWindowName = "AdTicketAwardWindow";
  static constexpr const char* kAwardUIGroup = "awardpopup";

  engine::Ref<engine::TweenAlpha> TweenAlpha;
  engine::Ref<engine::TweenScale> TweenScale;
  engine::Ref<engine::GameObject> AdTicketButton;
  engine::Ref<engine::Text> AdTicketCount;
  float AdTicketAwardShowTime = 2.0f;
  // Optional: a tap closes the window as the back key does.
  engine::Ref<engine::GameObject> Background;

  bool OnCreated(const WindowParams& param) override;
  void AdTicketButton_Click(engine::PointerEventData&);
  void OnBackClick() override { DelayDisable(); }
  void DelayDisable();

  // 2 tickets when u lies strictly between o and o + chance, else 1.
  static int TicketsFor(float u, float o, float chance);

 private:
  void OnAdvertGiven();
  void RefreshCount();
  engine::Task CloseAward(engine::Ref<engine::GameObject> popup);
  engine::Task FadeAndDestroy();

  bool mClosing = false;
};

}  // namespace vh
