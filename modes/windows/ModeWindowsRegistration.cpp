/*
 * Tells the registry which window and component types exist and which of their members can be
 * filled by name. Each entry pairs a string with a pointer to member, so the compiler checks the
 * member but not the string. The calls do not use each other's results. A new reference in one of
 * these windows needs a Field entry here as well as its declaration.
 */
#include "modes/windows/ModeWindowsRegistration.h"

#include "modes/windows/AllFountOutWindow.h"
#include "modes/windows/FailedWindow.h"
#include "modes/windows/GamePlayWindow.h"
#include "modes/windows/SetupMenuWindow.h"
#include "modes/windows/SetupMenuWindowMini.h"
#include "modes/windows/TimeLogicAdWhenEndWindow.h"
#include "modes/windows/TimeoutWindow.h"
#include "modes/windows/TimerWindow.h"
#include "modes/windows/TimerWindow_AddTimeButton.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {

void RegisterModeWindowComponents(engine::Registry& registry) {
  using engine::Field;
  // HintButton, TimeText, TextEffect, TweenAlpha, Urgent and UrgentClip are names ClockWindowBase
  // declares too. They are listed again for TimerWindow below, so a change to one of them has to
  // be made in both lists.
  RegisterWindow<TimeoutWindow>(
      registry, "TimeoutWindow",
      {Field("AdButton", &TimeoutWindow::AdButton), Field("HintButton", &TimeoutWindow::HintButton),
       Field("AdTimeText", &TimeoutWindow::AdTimeText), Field("TimeText", &TimeoutWindow::TimeText),
       Field("TextEffect", &TimeoutWindow::TextEffect), Field("TweenAlpha", &TimeoutWindow::TweenAlpha),
       Field("Urgent", &TimeoutWindow::Urgent), Field("UrgentClip", &TimeoutWindow::UrgentClip),
       Field("DecreaseImage", &TimeoutWindow::DecreaseImage), Field("HintImage", &TimeoutWindow::HintImage),
       Field("AdIconB", &TimeoutWindow::AdIconB)});
  // Goes through the registry's own Register rather than RegisterWindow, unlike the other types
  // here.
  registry.Register<TimerWindow_AddTimeButton>(
      "TimerWindow_AddTimeButton",
      {Field("AddTimeText", &TimerWindow_AddTimeButton::AddTimeText), Field("TimeImage", &TimerWindow_AddTimeButton::TimeImage)});
  RegisterWindow<TimerWindow>(
      registry, "TimerWindow",
      {Field("RootNode", &TimerWindow::RootNode), Field("AddTimeButton", &TimerWindow::AddTimeButton),
       Field("HintButton", &TimerWindow::HintButton), Field("TimeText", &TimerWindow::TimeText),
       Field("TextEffect", &TimerWindow::TextEffect), Field("AccumText1", &TimerWindow::AccumText1),
       Field("AccumText2", &TimerWindow::AccumText2), Field("TweenAlpha", &TimerWindow::TweenAlpha),
       Field("Urgent", &TimerWindow::Urgent), Field("UrgentClip", &TimerWindow::UrgentClip),
       Field("GamePropImage", &TimerWindow::GamePropImage)});
  RegisterWindow<TimeLogicAdWhenEndWindow>(
      registry, "TimeLogicAdWhenEndWindow",
      {Field("NoButton", &TimeLogicAdWhenEndWindow::NoButton), Field("AdButton", &TimeLogicAdWhenEndWindow::AdButton),
       Field("DontDisapear", &TimeLogicAdWhenEndWindow::DontDisapear)});
  // FailedWindow tests each of these four references before using it, so an unset one drops its
  // part of the window without stopping the rest.
  RegisterWindow<FailedWindow>(registry, "FailedWindow",
                               {Field("ExitButton", &FailedWindow::ExitButton),
                                Field("AdvertisementButton", &FailedWindow::AdvertisementButton),
                                Field("TipsText", &FailedWindow::TipsText), Field("TvImage", &FailedWindow::TvImage)});
  // ImageImcomplete is spelled alike in the string and the member. Renaming the member leaves the
  // string, and so the registered name, as it was.
  RegisterWindow<SetupMenuWindow>(
      registry, "SetupMenuWindow",
      {Field("ExitButton", &SetupMenuWindow::ExitButton), Field("BackButton", &SetupMenuWindow::BackButton),
       Field("TitleTextbox", &SetupMenuWindow::TitleTextbox), Field("ImageCompleted", &SetupMenuWindow::ImageCompleted),
       Field("ImageImcomplete", &SetupMenuWindow::ImageImcomplete)});
  RegisterWindow<SetupMenuWindowMini>(registry, "SetupMenuWindowMini",
                                      {Field("ExitButton", &SetupMenuWindowMini::ExitButton),
                                       Field("BackButton", &SetupMenuWindowMini::BackButton)});
  // CoinEffect and GetText are the objects cloned on a tap, EffectNode and PopTextNode the parents
  // of the clones; with either half of a pair unset, no new clone of that kind appears. The
  // registered name equals kWindowName, the name ShowGamePlayWindow opens.
  RegisterWindow<GamePlayWindow>(
      registry, "GamePlayWindow",
      {Field("GamePlay", &GamePlayWindow::GamePlay), Field("GameOver", &GamePlayWindow::GameOver),
       Field("Num", &GamePlayWindow::Num), Field("EffectNode", &GamePlayWindow::EffectNode),
       Field("CoinEffect", &GamePlayWindow::CoinEffect), Field("Tips", &GamePlayWindow::Tips),
       Field("PopTextNode", &GamePlayWindow::PopTextNode), Field("GetText", &GamePlayWindow::GetText)});
  // The single entry is a setting by name, not a reference to another object.
  RegisterWindow<AllFountOutWindow>(registry, "AllFountOutWindow",
                                    {Field("DelayDestroyTime", &AllFountOutWindow::DelayDestroyTime)});
}

}  // namespace vh
