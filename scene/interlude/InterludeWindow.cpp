/*
 * Sets up an interlude's window from its creation parameters and turns later taps into skips.
 * OnCreated stores the skip action and shows the parts that fit the content and skip type. After
 * that Screen_Click decides each tap: it either skips at once or reveals the skip button, whose
 * own click calls the same action. HideSkipButtonLater takes the button away again.
 */
#include "scene/interlude/InterludeWindow.h"

#include "platform/loop/Time.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/ui/SpriteFromAsset.h"
#include "scene/services/IScenePlayer.h"
#include "ui/effects/TweenReplay.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {
namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

bool InterludeWindow::OnCreated(const WindowParams& param) {
  mSkipFunc = ParamCallbackAt<Action>(param, 0);
  // The result points to the slot in the parameters, so there are two checks: the slot must exist
  // and the pointer in it must not be null, as it is for an interlude without subtitles.
  const Subtitles* const* subtitles = ParamAt<const Subtitles*>(param, 1);
  if (subtitles && *subtitles && PlaySubtitles) PlaySubtitles->Play(**subtitles);
  if (const bool* disable = ParamAt<bool>(param, 2)) mDisableSkipButton = *disable;
  mType = ParamEnumAt<InterludeSkipType>(param, 3).value_or(InterludeSkipType::SkipButton);
  mContent = ParamEnumAt<InterludeContent>(param, 4).value_or(InterludeContent::Custom);
  if (mContent == InterludeContent::Tips) FillTip(ParamEnumAt<InterludeTipType>(param, 5).value_or(InterludeTipType::Half));
  if (PlaySubtitles) SetActive(PlaySubtitles->gameObject(), mContent == InterludeContent::Custom);
  SetActive(TipsNode.get(), mContent == InterludeContent::Tips);
  SetActive(ClickToExitText.get(), mType == InterludeSkipType::ClickToSkip);
  if (SkipButton) {
    // The button starts hidden; only a tap that passes the checks in Screen_Click brings it up.
    SkipButton->gameObject()->SetActive(false);
    engine::Ref<InterludeWindow> self(this);
    DynamicEventGameObject::Get(SkipButton->gameObject())->Click.Add([self](engine::PointerEventData&) {
      if (self) self->mSkipFunc();
    });
  }
  DynamicEventGameObject::Get(gameObject())->Click.Add([this](engine::PointerEventData&) { Screen_Click(); });
  IScenePlayer* player = ScenePlayer();
  if (Text3 && player && player->InfiniteAdTicket()) Text3->gameObject()->SetActive(false);
  return true;
}

// The enum value is the index, so Freeze, 7, needs a list of at least 8 entries. With a shorter
// list the card keeps what its template shows.
void InterludeWindow::FillTip(InterludeTipType tip) {
  const auto index = static_cast<std::size_t>(tip);
  if (index >= TipList.size()) return;
  const TipInfo& info = TipList[index];
  if (Icon && info.Icon) Icon->SetSprite(engine::MakeSprite(*info.Icon.asset, info.Icon.group));
  if (Text1) Text1->SetTextId(info.Text1);
  if (Text2) Text2->SetTextId(info.Text2);
  if (Text3) Text3->SetTextId(info.Text3);
}

void InterludeWindow::Screen_Click() {
  if (mType == InterludeSkipType::ClickToSkip) {
    mSkipFunc();
    return;
  }
  engine::TweenAlpha* button = SkipButton.get();
  if (mDisableSkipButton || !button) return;
  const float now = static_cast<float>(engine::Time::time());
  // Taps during a showing are ignored: with a duration of 3 and a showing begun at 10, a tap at 12
  // does nothing and one at 13.5 shows the button again.
  if (now <= mPreTime + button->duration) return;
  mPreTime = now;
  button->gameObject()->SetActive(true);
  ReplayTween(*button, true);
  engine::StartCoroutine(this, HideSkipButtonLater(button->duration));
}

engine::Task InterludeWindow::HideSkipButtonLater(float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  if (SkipButton) SkipButton->gameObject()->SetActive(false);
}

void InterludeWindow::StopSubtitles() {
  if (!PlaySubtitles) return;
  // Stopping comes before hiding, so both text boxes are emptied and no line is still due.
  PlaySubtitles->Stop();
  PlaySubtitles->gameObject()->SetActive(false);
}

}  // namespace vh
