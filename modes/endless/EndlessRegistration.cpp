/*
 * Tells the registry about two endless scene logics and four windows, pairing each field's text
 * name with the member it stands for. The names are plain strings that the compiler doesn't check
 * against the members, so a changed string compiles but changes the name the registry is given.
 * The two tag count windows start from one shared field list, and each adds its own fields to it.
 */
#include "modes/endless/EndlessRegistration.h"

#include "modes/endless/EndlessReadyWindow.h"
#include "modes/endless/EndlessTagCountWindow.h"
#include "modes/endless/EndlessTimerWindow.h"
#include "modes/endless/SceneEndlessTimeLogic.h"
#include "modes/endless/SceneTimeSpecialEndlessLogic.h"
#include "modes/endless/SpecialEndlessTagCountWindow.h"
#include "modes/timed/TimeLogicFields.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {

namespace {

// The six fields both tag count windows have, built once for each window type because a field list
// is typed by its owner W. W must declare or inherit all six, or the code doesn't compile.
template <class W>
std::vector<engine::FieldOf<W>> TagCountFields() {
  using engine::Field;
  return {Field("TagObject", &W::TagObject),     Field("TagCountText", &W::TagCountText),
          Field("TagNameText", &W::TagNameText), Field("BGTweenPos", &W::BGTweenPos),
          Field("TVIconTweenPos", &W::TVIconTweenPos), Field("FoundActorCountText", &W::FoundActorCountText)};
}

}  // namespace

void RegisterEndlessComponents(engine::Registry& registry) {
  using engine::Field;
  using L = SceneEndlessTimeLogic;
  registry.Register<L>(L::kTypeName, TimeLogicFields<L>());
  using S = SceneTimeSpecialEndlessLogic;
  // Adds this logic's two click times to the shared time fields.
  registry.Register<S>(S::kTypeName, TimeLogicFields<S>({Field("EndlessCorrectClickTime", &S::EndlessCorrectClickTime),
                                                          Field("EndlessWrongClickTime", &S::EndlessWrongClickTime)}));
  using T = EndlessTimerWindow;
  RegisterWindow<T>(registry, T::kWindowName,
                    {Field("RootNode", &T::RootNode), Field("AddTimeButton", &T::AddTimeButton),
                     Field("HintButtons", &T::HintButtons), Field("HintCountTexts", &T::HintCountTexts),
                     Field("TimeText", &T::TimeText), Field("TextEffect", &T::TextEffect),
                     Field("TweenAlpha", &T::TweenAlpha), Field("Urgent", &T::Urgent), Field("UrgentClip", &T::UrgentClip)});
  // Kept in a local so the window's own two fields can be appended before the list is moved into
  // the registration.
  auto endless = TagCountFields<EndlessTagCountWindow>();
  endless.push_back(Field("HistoryTopCountText", &EndlessTagCountWindow::HistoryTopCountText));
  endless.push_back(Field("BubbleNode", &EndlessTagCountWindow::BubbleNode));
  RegisterWindow<EndlessTagCountWindow>(registry, EndlessTagCountWindow::kWindowName, std::move(endless));
  auto special = TagCountFields<SpecialEndlessTagCountWindow>();
  special.push_back(Field("MoonList", &SpecialEndlessTagCountWindow::MoonList));
  RegisterWindow<SpecialEndlessTagCountWindow>(registry, SpecialEndlessTagCountWindow::kWindowName, std::move(special));
  using R = EndlessReadyWindow;
  RegisterWindow<R>(registry, R::kWindowName,
                    {Field("TextBox", &R::TextBox), Field("PressToContinue", &R::PressToContinue),
                     Field("Background", &R::Background), Field("TipsTime", &R::TipsTime)});
}

}  // namespace vh
