/*
 * Picks an actor's next line and sends it to the actor's bubble or to the HUD. ActorInitial must
 * come first: it stores the actor and scene, creates the icon cooldown and subscribes to the
 * scene's events. Click messages then lead to ActorClick and icon events to OnIconClick, and both
 * draw from GetNextWord, so they share one position in Words.
 */
#include "scene/bubble/ActorDialog.h"

#include "core/config/GameSetting.h"
#include "core/events/GlobalEventName.h"
#include "core/time/CoolDown.h"
#include "platform/math/Random.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ActorMessages.h"
#include "ui/text/LanguageText.h"

namespace vh {
namespace {

// Turns each written backslash and n into a real newline; the search resumes just after the
// inserted character.
std::string WithLineBreaks(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

void ActorDialog::ActorInitial(Actor* actor) {
  mActor = actor;
  IScene* scene = actor ? actor->SceneRoot() : nullptr;
  // Returning here also leaves the two event handlers unregistered, and they use mIconTextCD
  // without a null check.
  if (!scene) return;
  const GameSetting* setting = GameSetting::GetSingleton();
  Initial(scene, setting ? setting->ShowIconTextTime() : 0.0f);
}

void ActorDialog::Initial(IScene* scene, float iconTextTime) {
  mShowDialogHandler = scene;
  // Has to exist before the handlers are registered below.
  mIconTextCD = CoolDown::CreateCoolDown(IconTextTimeName, mActor->ActorDataShared(), iconTextTime, 0.0f);
  mIconTextCD->Clear();
  if (ActorBubble* anchor = BubbleAnchor.get()) anchor->Initial(scene);
  EventHandler& hub = scene->EventHandler();
  hub.RegisterJsonEvent(GlobalEventName::EventName_CancelAllSelected,
                        EventCallback::OnEventResponseHandler::Bind(this, &ActorDialog::OnCancelAllSelected));
  hub.RegisterJsonEvent(GlobalEventName::ActorEventName_IconClick,
                        EventCallback::OnEventResponseHandler::Bind(this, &ActorDialog::OnIconClick));
}

bool ActorDialog::ReceiveMessage(std::string_view name, const std::any& arg) {
  if (name == kActorClickMessage) {
    ActorClick();
    return true;
  }
  if (name == kActorPlayAniMessage) {
    const std::string* animation = std::any_cast<std::string>(&arg);
    ActorPlayAni(animation ? *animation : std::string());
    return true;
  }
  return false;
}

std::string ActorDialog::GetNextWord() {
  if (Words.empty()) return {};
  int id = 0;
  if (Random) {
    // Random picks neither move mWordIndex nor raise the dialog end event.
    id = Words[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Words.size())))];
  } else {
    // With three words, calls use indexes 0, 1 and 2; the third leaves mWordIndex at 3 and raises
    // the event, and the fourth wraps to 0.
    if (mWordIndex >= static_cast<int>(Words.size())) mWordIndex = 0;
    id = Words[static_cast<std::size_t>(mWordIndex)];
    ++mWordIndex;
    IScene* scene = mShowDialogHandler.get();
    // Raised before the text is returned, so listeners run before the last line is shown.
    if (mWordIndex == static_cast<int>(Words.size()) && scene)
      scene->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_DialogEnd, mActor.get());
  }
  const LanguageText* texts = LanguageText::GetSingleton();
  return WithLineBreaks(texts ? texts->GetText(id) : std::string());
}

void ActorDialog::ActorClick() {
  if (!WhenActorClick || Words.empty() || !mShowDialogHandler) return;
  ActorBubble* anchor = BubbleAnchor.get();
  // Checked before GetNextWord, so a tap while a bubble is still up brings it forward without
  // using up a line.
  if (anchor && !anchor->CanShowNewText()) {
    anchor->SetFront();
    return;
  }
  const std::string line = GetNextWord();
  if (!line.empty()) ShowActorText(line);
}

void ActorDialog::ShowActorText(const std::string& text) {
  Actor* actor = mActor.get();
  ActorBubble* anchor = BubbleAnchor.get();
  if (!actor || !anchor) return;
  anchor->ShowTextOfActor(text, actor->Color, OverrideActorDialogTime ? ActorDialogTime : 0.0f);
}

void ActorDialog::OnIconClick(const std::any& data) {
  Actor* const* about = std::any_cast<Actor*>(&data);
  Actor* tapped = about ? *about : nullptr;
  Actor* actor = mActor.get();
  // A tap on another actor's icon, or a payload that is no Actor*, clears the cooldown, so it
  // limits only repeated taps on this icon.
  if (!actor || tapped != actor) {
    mIconTextCD->Clear();
    return;
  }
  // Hit comes last so that the cooldown is not touched when the actor has nothing to say here.
  if (!WhenIconClick || Words.empty() || !mIconTextCD->Hit()) return;
  const std::string line = GetNextWord();
  IScene* scene = mShowDialogHandler.get();
  if (!line.empty() && scene) scene->ShowIconDialog(line, 0.0f, actor->Color);
}

void ActorDialog::OnCancelAllSelected(const std::any&) { mIconTextCD->Clear(); }

}  // namespace vh
