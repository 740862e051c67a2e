/*
 * Ties each result and end class to the name under which the registry knows it and to the list of
 * its fields that can be reached by text. RegisterResultComponents is the single entry: it makes
 * one Register call per class and keeps no state of its own. Each field entry pairs a text with a
 * pointer to member, so the field can be found in an object of that class without naming it in
 * code. The window classes pass their lists through WindowFields, while EndWindowActor hands over
 * a plain list.
 */
#include "selection/result/ResultRegistration.h"

#include "platform/reflect/Registry.h"
#include "selection/widgets/WindowFields.h"
#include "selection/result/Circle2AwardWindow.h"
#include "selection/result/EndWindows.h"
#include "selection/result/MoonAwardWindow.h"
#include "selection/result/SurvivalMoonAwardWindow.h"
#include "selection/result/ThreeRewardSelectWindow.h"

namespace vh {
namespace {

using engine::Field;


}  // namespace

// The compiler checks the member pointers but not the texts. Renaming a member breaks the build
// here, while a mistyped text still builds and registers a different field name, so change a text
// only together with whatever looks the field up by it.
void RegisterResultComponents(engine::Registry& registry) {
  using M = MoonAwardWindow;
  // Only public members can be listed, because this function is no friend of the class. Private
  // state such as mAwardGold and mDoubleGold therefore stays out of reach of the registry.
  registry.Register<M>(
      M::kWindowName,
      WindowFields<M>({Field("MoonList", &M::MoonList), Field("StarNode", &M::StarNode), Field("TimeImage", &M::TimeImage),
                       Field("StarText", &M::StarText), Field("TimeText", &M::TimeText), Field("MoonTipsNode", &M::MoonTipsNode),
                       Field("StarTipsNode", &M::StarTipsNode), Field("StarTipsText", &M::StarTipsText),
                       Field("ExpNode", &M::ExpNode), Field("ExpText", &M::ExpText), Field("GoldText", &M::GoldText),
                       Field("AdNode", &M::AdNode), Field("NoAdNode", &M::NoAdNode), Field("DoubleGoldButton", &M::DoubleGoldButton),
                       Field("ExitButton", &M::ExitButton), Field("ExitButton2", &M::ExitButton2)}));
  using C = Circle2AwardWindow;
  registry.Register<C>(C::kWindowName,
                       WindowFields<C>({Field("MasterPointText", &C::MasterPointText), Field("MasterIcons", &C::MasterIcons),
                                        Field("GoldText", &C::GoldText), Field("PercentText", &C::PercentText),
                                        Field("AdButton", &C::AdButton), Field("ExitButton", &C::ExitButton),
                                        Field("MasterAniTime", &C::MasterAniTime)}));
  using S = SurvivalMoonAwardWindow;
  // OnCreated of this window tests the references it uses for null, so one left unset costs just
  // its own text or click and does not stop the gold and experience from being booked.
  registry.Register<S>(
      S::kWindowName,
      WindowFields<S>({Field("StaminaNode", &S::StaminaNode), Field("StaminaText", &S::StaminaText), Field("GoldText", &S::GoldText),
                       Field("RoundText", &S::RoundText), Field("TimeText", &S::TimeText), Field("AdNode", &S::AdNode),
                       Field("NoAdNode", &S::NoAdNode), Field("DoubleGoldButton", &S::DoubleGoldButton),
                       Field("ExitButton", &S::ExitButton), Field("ExitButton2", &S::ExitButton2)}));
  using T = ThreeRewardSelectWindow;
  // The registration takes the window name alone; kUIGroup stays a constant of the class. The
  // texts follow the member spelling letter for letter, TreaureBox included.
  registry.Register<T>(T::kWindowName, WindowFields<T>({Field("TextCoinNum", &T::TextCoinNum), Field("TreaureBox", &T::TreaureBox),
                                                        Field("Title", &T::Title), Field("TvImage", &T::TvImage)}));
  // The name is a literal here and not a class constant, so code that opens the window by name has
  // to repeat the same spelling.
  registry.Register<MiniAwardWindow>("MiniAwardWindow", WindowFields<MiniAwardWindow>({Field("AdButton", &MiniAwardWindow::AdButton),
                                                                                        Field("ExitButton", &MiniAwardWindow::ExitButton)}));
  registry.Register<BehappyEndWindow>("BehappyEndWindow",
                                      WindowFields<BehappyEndWindow>({Field("Background", &BehappyEndWindow::Background),
                                                                      Field("WxShare", &BehappyEndWindow::WxShare)}));
  // Without WindowFields the list passed is exactly these two entries.
  registry.Register<EndWindowActor>("EndWindowActor",
                                    {Field("Color", &EndWindowActor::Color), Field("DialogId", &EndWindowActor::DialogId)});
  using E = EndWindow;
  registry.Register<E>(E::kWindowName, WindowFields<E>({Field("Background", &E::Background), Field("DialogTextbox", &E::DialogTextbox),
                                                        Field("DialogWindow", &E::DialogWindow),
                                                        Field("BubbleFadeInTime", &E::BubbleFadeInTime),
                                                        Field("BubbleFadeOutTime", &E::BubbleFadeOutTime),
                                                        Field("BubbleDuration", &E::BubbleDuration), Field("Actors", &E::Actors)}));
}

}  // namespace vh
