/*
 * Gives the registry the names and member pointers of the interlude types' settings. Each nested
 * record is registered before the component that holds it. Running state, such as Interlude's skip
 * flag and music loop id, is left out, so a new setting needs a Field entry here while new running
 * state does not.
 */
#include "scene/interlude/InterludeRegistration.h"

#include "platform/reflect/Registry.h"
#include "scene/interlude/Interlude.h"
#include "scene/interlude/InterludeGuide.h"
#include "scene/interlude/InterludeWindow.h"
#include "scene/interlude/PlaySubtitles.h"
#include "scene/interlude/Subtitles.h"

namespace vh {

void RegisterSceneInterludeComponents(engine::Registry& registry) {
  using engine::Field;
  using Line = Subtitles::Line;
  // These are the elements of Subtitles::Trace; PlaySubtitles expects them in rising Time order.
  registry.RegisterRecord<Line>("Subtitles.Line", {Field("TextId", &Line::TextId), Field("Time", &Line::Time), Field("Pos", &Line::Pos)});
  registry.Register<Subtitles>("Subtitles", {Field("ShowTime", &Subtitles::ShowTime), Field("Trace", &Subtitles::Trace)});
  using Unit = PlaySubtitles::SubtitlesUnit;
  // Both text places of PlaySubtitles, centre and bottom, are of this type. The registered names
  // are plain strings, so renaming a member alone leaves its name here unchanged.
  registry.RegisterRecord<Unit>("PlaySubtitles.SubtitlesUnit",
                                {Field("Text", &Unit::Text), Field("TextTweenAlpla", &Unit::TextTweenAlpla)});
  registry.Register<PlaySubtitles>("PlaySubtitles",
                                   {Field("CenterPos", &PlaySubtitles::CenterPos), Field("BottomPos", &PlaySubtitles::BottomPos)});
  using Tip = InterludeWindow::TipInfo;
  // An element's place in TipList picks its card: entry 0 serves Half, entry 6 ExtraTime.
  registry.RegisterRecord<Tip>("InterludeWindow.TipInfo", {Field("Icon", &Tip::Icon), Field("Text1", &Tip::Text1),
                                                           Field("Text2", &Tip::Text2), Field("Text3", &Tip::Text3)});
  // The first two fields belong to WindowBase and are listed along with the window's own.
  registry.Register<InterludeWindow>(
      "InterludeWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("IsHUD", &WindowBase::IsHUD),
       Field("SkipButton", &InterludeWindow::SkipButton), Field("PlaySubtitles", &InterludeWindow::PlaySubtitles),
       Field("TipsNode", &InterludeWindow::TipsNode), Field("ClickToExitText", &InterludeWindow::ClickToExitText),
       Field("Icon", &InterludeWindow::Icon), Field("Text1", &InterludeWindow::Text1), Field("Text2", &InterludeWindow::Text2),
       Field("Text3", &InterludeWindow::Text3), Field("TipList", &InterludeWindow::TipList)});
  // The four fade fields come from InterludeBase. Some settings count only with others: TipType
  // needs Content to be Tips, the custom window names need CustomWindow, and BGMClip needs BGM to
  // be kOwnClip.
  registry.Register<Interlude>(
      "Interlude",
      {Field("EnableBeginFade", &Interlude::EnableBeginFade), Field("BeginFade", &Interlude::BeginFade),
       Field("EnableEndFade", &Interlude::EnableEndFade), Field("EndFade", &Interlude::EndFade), Field("Type", &Interlude::Type),
       Field("Content", &Interlude::Content), Field("TipType", &Interlude::TipType),
       Field("CustomContentWindowName", &Interlude::CustomContentWindowName),
       Field("CustomContentGroupName", &Interlude::CustomContentGroupName), Field("Duration", &Interlude::Duration),
       Field("InterludeNode", &Interlude::InterludeNode), Field("Subtitles", &Interlude::Subtitles), Field("BGM", &Interlude::BGM),
       Field("BGMClip", &Interlude::BGMClip), Field("DisableSkipButton", &Interlude::DisableSkipButton)});
  // It has no fields, so only its name is registered.
  registry.Register<InterludeGuide>("InterludeGuide");
}

}  // namespace vh
