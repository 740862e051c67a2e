/*
 * Connects taps in the end windows to the actions their opener passed in, and runs the speech
 * bubble of the story ending. A tap on a figure goes from EndWindowActor::OnTap through its Click
 * delegate to Actor_Click, which looks up the text for ShowIconDialog. That starts BubbleTask or,
 * while a bubble is up, leaves the new text and colour for the running task, so one window never
 * runs two bubble tasks at once.
 */
#include "selection/result/EndWindows.h"

#include "core/events/GameFollow.h"
#include "platform/device/Application.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/Time.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "player/pay/IStoreBridge.h"
#include "selection/result/DoubleGoldOffer.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageText.h"
#include "ui/windows/MsgBox.h"

namespace vh {
namespace {

// Drops the pointer event for actions that do not need it; an unset object gets no handler.
void OnTap(const engine::Ref<engine::GameObject>& object, std::function<void()> action) {
  if (engine::GameObject* target = object.get())
    DynamicEventGameObject::Get(target)->Click.Add([action = std::move(action)](engine::PointerEventData&) { action(); });
}

}  // namespace

bool MiniAwardWindow::OnCreated(const WindowParams& param) {
  mAdFunc = ParamCallbackAt<Action>(param, 0);
  engine::Ref<MiniAwardWindow> self(this);
  OnTap(AdButton, [self] {
    if (MiniAwardWindow* window = self.get()) {
      // Called through a copy, so the callable stays alive even if the member changes during the
      // call.
      Action advert = window->mAdFunc;
      advert();
      engine::Destroy(window->gameObject());
    }
  });
  OnTap(ExitButton, [self] { LeaveToSelector(self.get()); });
  return true;
}

bool BehappyEndWindow::OnCreated(const WindowParams& param) {
  mBackFunc = ParamCallbackAt<Action>(param, 0);
  WXSharePicPath = engine::Application::streamingAssetsPath() + kSharePicture;
  engine::Ref<BehappyEndWindow> self(this);
  OnTap(Background, [self] {
    if (BehappyEndWindow* window = self.get()) window->Back();
  });
  OnTap(WxShare, [self] {
    if (BehappyEndWindow* window = self.get()) window->Share();
  });
  return true;
}

void BehappyEndWindow::Share() {
  IStoreBridge* bridge = IStoreBridge::Current();
  if (!bridge) {
    MsgBox::Show(kShareFailedTextId);
    return;
  }
  bridge->SharePic(
      WXSharePicPath, SocialShareType::Timeline,
      [] {
        // Reported from this callback only; the error callback shows the message instead.
        if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnWxShare(SocialShareType::Timeline);
      },
      [](const AuthError&) { MsgBox::Show(kShareFailedTextId); });
}

void BehappyEndWindow::Back() {
  Action back = mBackFunc;
  back();
  engine::Destroy(gameObject());
}

void EndWindowActor::Awake() {
  engine::Ref<EndWindowActor> self(this);
  DynamicEventGameObject::Get(gameObject())->Click.Add([self](engine::PointerEventData&) {
    if (EndWindowActor* actor = self.get()) actor->OnTap();
  });
}

void EndWindowActor::OnTap() {
  // An empty list would make the modulo divide by zero, and without a listener the figure keeps
  // its place in the list.
  if (Click.empty() || DialogId.empty()) return;
  Click.Invoke(DialogId[mIndex % DialogId.size()], Color);
  mIndex = (mIndex + 1) % DialogId.size();
}

bool EndWindow::OnCreated(const WindowParams& param) {
  mBackFunc = ParamCallbackAt<Action>(param, 0);
  // Without a bubble image both tweens stay null, and BubbleTask then runs its waits without
  // animation.
  if (engine::Image* bubble = DialogWindow.get()) {
    mTweenAlpha = bubble->gameObject()->GetComponent<engine::TweenAlpha>();
    mTweenScale = bubble->gameObject()->GetComponent<engine::TweenScale>();
  }
  engine::Ref<EndWindow> self(this);
  OnTap(Background, [self] {
    if (EndWindow* window = self.get()) window->Back();
  });
  for (const auto& actor : Actors)
    if (EndWindowActor* figure = actor.get()) figure->Click.Add(EndWindowActor::OnClickHandler::Bind(this, &EndWindow::Actor_Click));
  return true;
}

void EndWindow::Back() {
  Action back = mBackFunc;
  back();
  engine::Destroy(gameObject());
}

void EndWindow::Actor_Click(int textId, engine::Color color) {
  const LanguageText* texts = LanguageText::GetSingleton();
  // With no language table the bubble opens with empty text.
  ShowIconDialog(texts ? texts->GetText(textId, true) : std::string(), BubbleDuration, color);
}

void EndWindow::ShowIconDialog(const std::string& text, float, engine::Color color) {
  if (!mBubbleShow) {
    if (DialogWindow) DialogWindow->SetColor(color);
    if (DialogTextbox) DialogTextbox->SetText(text);
    // Raised before the task starts, so that another tap takes the restart path below.
    mBubbleShow = true;
    engine::StartCoroutine(this, BubbleTask());
    return;
  }
  // Ends the current hold early. Taps that come before the swap overwrite each other, so only the
  // last text is shown.
  mNeedEndNow = true;
  mBubbleRestart = true;
  mBubbleRestartText = text;
  mBubbleRestartColor = color;
}

// One round fades in, holds and fades out: 0.3 + 2.0 + 0.3 seconds with the default times. A
// waiting line starts another round in the same task.
engine::Task EndWindow::BubbleTask() {
  while (true) {
    // Lowered for each round; otherwise the request that ended the last line would also cut the
    // next one short.
    mNeedEndNow = false;
    for (engine::UITweener* tween : {static_cast<engine::UITweener*>(mTweenAlpha.get()), static_cast<engine::UITweener*>(mTweenScale.get())}) {
      if (!tween) continue;
      tween->duration = BubbleFadeInTime;
      tween->ResetToBeginning();
      tween->PlayForward();
    }
    co_await engine::WaitForSeconds{BubbleFadeInTime};
    const double begin = engine::Time::time();
    while (!mNeedEndNow && engine::Time::time() < begin + BubbleDuration) co_await engine::NextFrame{};
    // Chosen after the hold, so a tap during the fade-in or hold gets the 0.05 second fade, while
    // a tap during the fade-out waits for the fade already running.
    const float fadeOut = mBubbleRestart ? kRestartFade : BubbleFadeOutTime;
    if (engine::TweenAlpha* alpha = mTweenAlpha.get()) {
      alpha->duration = fadeOut;
      alpha->ResetToBeginning();
      alpha->PlayReverse();
    }
    co_await engine::WaitForSecondsRealtime(fadeOut);
    // Read after the fade, so a tap made during it is still shown.
    if (!mBubbleRestart) break;
    mBubbleRestart = false;
    if (DialogWindow) DialogWindow->SetColor(mBubbleRestartColor);
    if (DialogTextbox) DialogTextbox->SetText(mBubbleRestartText);
  }
  // No wait lies between the restart check and this line, so no tap can slip in between and be
  // lost.
  mBubbleShow = false;
}

}  // namespace vh
