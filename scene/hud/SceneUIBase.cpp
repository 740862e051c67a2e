/*
 * Supplies what the HUD windows share: button wiring, the opening rise, scrolling to an icon, and
 * two kinds of speech. OnCreated has to come first, since it finds the part list and the scene
 * that the other methods read, each testing for null at the point of use. Taps leave as scene
 * events instead of direct calls. Scene bubbles are handed to mBubbles, while the icon text box
 * belongs to a single coroutine, IconDialog, governed by the flags mBubbleShow, mNeedEndNow and
 * mBubbleRestart.
 */
#include "scene/hud/SceneUIBase.h"

#include <algorithm>

#include "core/events/GlobalEventName.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/Time.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenRelativePosition.h"
#include "platform/ui/GridLayoutGroup.h"
#include "scene/bubble/BubbleDialog.h"
#include "scene/hud/HudFade.h"
#include "scene/root/Scene.h"
#include "ui/effects/TweenReplay.h"
#include "ui/screen/UIUtility.h"

namespace vh {
namespace {

engine::RectTransform* RectOf(engine::GameObject* object) {
  return object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
}

// The strip runs along x in portrait and along y otherwise.
int StripAxis() { return UIUtility::ScreenProtrait() ? 0 : 1; }

// The delay is written before PlayForward so that this run uses it; an object without the tween is
// skipped.
template <class Tween>
void PlayWithDelay(engine::GameObject* object, float delay) {
  Tween* tween = object ? object->GetComponent<Tween>() : nullptr;
  if (!tween) return;
  tween->delay = delay;
  tween->PlayForward();
}

}  // namespace

bool SceneUIBase::OnCreated(const WindowParams& param) {
  mUIParam = GetComponent<SceneUIParam>();
  SceneUIParam* ui = mUIParam.get();
  if (!ui) {
    engine::Debug::LogError(kNoParamError);
    // A missing part list is logged and still gives true, as on the normal path; later calls meet
    // a null mUIParam and cope with it.
    return true;
  }
  // ParamAt gives a pointer to the stored pointer, so two tests are needed: one for the entry and
  // one for the scene in it.
  if (Scene* const* scene = ParamAt<Scene*>(param, 0); scene && *scene) {
    mSceneRoot = *scene;
    mRaiseUITime = (*scene)->UIRiseTime;
  }
  DynamicEventGameObject* hint = ui->HintFindoutButton.get();
  if (hint) hint->Click.Add([this](engine::PointerEventData&) { OnHintFindoutClick(); });
  // Sent even when there is no hint button, with null in its place, so listeners must accept null.
  if (Scene* scene = mSceneRoot.get())
    scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_HintFindoutInitial, hint ? hint->gameObject() : nullptr);
  mHintButton = hint ? hint->GetComponent<HintButtonDisplay>() : nullptr;
  if (DynamicEventGameObject* tv = ui->IconTV.get()) {
    // Without a scene, or with HasTV false, the button is hidden instead of wired.
    if (mSceneRoot && mSceneRoot->HasTV) tv->Click.Add([this](engine::PointerEventData&) { OnTVIconClick(); });
    else tv->gameObject()->SetActive(false);
  }
  if (engine::ScrollRect* scroll = ui->ScrollRect.get())
    DynamicEventGameObject::Get(scroll->gameObject())->Drag.Add([this](engine::PointerEventData&) { OnScrollRectDrag(); });
  return true;
}

engine::GameObject* SceneUIBase::HintButton() const {
  SceneUIParam* ui = mUIParam.get();
  return ui && ui->HintFindoutButton ? ui->HintFindoutButton->gameObject() : nullptr;
}

engine::GameObject* SceneUIBase::SetupButton() const {
  SceneUIParam* ui = mUIParam.get();
  return ui && ui->IconTV ? ui->IconTV->gameObject() : nullptr;
}

void SceneUIBase::AddSceneSprite(const std::vector<engine::Ref<Actor>>&) { engine::StartCoroutine(this, Rise()); }

// The grid is measured a frame after the icons were added. mUIParam is fetched after the wait, not
// before, because the parts may be gone by then.
engine::Task SceneUIBase::Rise() {
  co_await engine::NextFrame{};
  SceneUIParam* ui = mUIParam.get();
  if (!ui) co_return;
  if (engine::RectTransform* grid = RectOf(ui->Grid.get())) {
    auto* layout = grid->gameObject()->GetComponent<engine::GridLayoutGroup>();
    const engine::Vector2 size = grid->rect().size();
    engine::Vector2 at = grid->anchoredPosition();
    const float width = UIUtility::UIReferenceWidth();
    const float height = UIUtility::UIReferenceHeight();
    // A strip longer than the screen is shifted by half the excess, which brings its start into
    // view. A width of 1000 on a screen of 640 gives x = 180; in the terms of GetItemInScreen the
    // centre is then 500 - 180 = 320 and the view covers 0 to 640. A strip that fits keeps its
    // position.
    const bool columns = layout && layout->constraint() == engine::GridLayoutGroup::Constraint::FixedColumnCount;
    if (columns && size.y > height) at.y = (size.y - height) / 2.0f;
    else if (size.x > width) at.x = (size.x - width) / 2.0f;
    grid->SetAnchoredPosition(at);
  }
  if (ui->IconTV) PlayWithDelay<engine::TweenRelativePosition>(ui->IconTV->gameObject(), mRaiseUITime);
  if (ui->HintFindoutButton) PlayWithDelay<engine::TweenRelativePosition>(ui->HintFindoutButton->gameObject(), mRaiseUITime);
  PlayWithDelay<engine::TweenPosition>(ui->Viewport.get(), mRaiseUITime);
  if (engine::TweenAlpha* bottom = ui->Bottom.get()) {
    bottom->delay = mRaiseUITime;
    bottom->PlayForward();
  }
}

void SceneUIBase::Show(bool show, float duration) { FadeHud(*gameObject(), show, duration); }

void SceneUIBase::OnScrollRectDrag() {
  IconBubbleEndNow();
  CancelAllSelected();
}

void SceneUIBase::ShowItemInScreen(int index, float duration) {
  SceneUIParam* ui = mUIParam.get();
  engine::GameObject* grid = ui ? ui->Grid.get() : nullptr;
  if (!grid) return;
  // Stops any scrolling still under way, which would otherwise pull the grid against the tween.
  if (engine::ScrollRect* scroll = ui->ScrollRect.get()) scroll->SetVelocity({0.0f, 0.0f});
  const float offset = GetItemInScreen(index);
  auto* tween = grid->GetComponent<engine::TweenPosition>();
  if (!tween) return;
  engine::Vector3 to = grid->transform()->localPosition();
  // The tween starts from where the grid is now. For an icon already in view the offset is 0, both
  // ends are equal and the grid stays put.
  tween->from = to;
  if (StripAxis() == 0) to.x += offset;
  else to.y += offset;
  tween->to = to;
  tween->duration = duration;
  tween->delay = 0.0f;
  tween->animationCurve = ui->ShowItemCurve;
  ReplayTween(*tween, true);
}

// Returns the signed shift that brings cell index, counted from 1, into view, or 0 if it is there
// already. Example with pad 0, cell 100, gap 10, extent 1000, anchored 300 and screen 400: the
// centre is 200, so the view covers 0 to 400. Cell 5 runs from 440 to 550 and gives 400 - 550 =
// -150, while cell 2, from 110 to 220, gives 0.
float SceneUIBase::GetItemInScreen(int index) const {
  SceneUIParam* ui = mUIParam.get();
  engine::RectTransform* grid = RectOf(ui ? ui->Grid.get() : nullptr);
  auto* layout = grid ? grid->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr;
  if (!layout) return 0.0f;
  const int axis = StripAxis();
  const float pad = static_cast<float>(axis == 0 ? layout->padding().left : layout->padding().top);
  const float cell = axis == 0 ? layout->cellSize().x : layout->cellSize().y;
  const float gap = axis == 0 ? layout->spacing().x : layout->spacing().y;
  const float extent = axis == 0 ? grid->rect().width : grid->rect().height;
  const float anchored = axis == 0 ? grid->anchoredPosition().x : grid->anchoredPosition().y;
  const float screen = axis == 0 ? UIUtility::UIReferenceWidth() : UIUtility::UIReferenceHeight();
  const float start = pad + static_cast<float>(index - 1) * (cell + gap);
  // Includes the gap behind the cell, so a cell scrolled in at the far edge brings its spacing
  // along.
  const float end = pad + static_cast<float>(index) * (cell + gap);
  const float centre = extent / 2.0f - anchored;
  const float half = screen / 2.0f;
  // The near edge is tested first, so it wins for a cell larger than the screen.
  if (start < centre - half) return (centre - half) - start;
  if (end > centre + half) return (centre + half) - end;
  return 0.0f;
}

void SceneUIBase::CancelAllSelected() {
  if (Scene* scene = mSceneRoot.get()) scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_CancelAllSelected);
}

engine::Ref<engine::GameObject> SceneUIBase::NewBubble() {
  // Made without a parent, since SceneBubblePool::Show sets one each time a bubble is used.
  return engine::Ref<engine::GameObject>(CreateUI(BubbleDialog::kTemplateName, nullptr, std::string(kUiGroupPrefix) + BubbleDialog::kUIGroup));
}

BubbleDialog* SceneUIBase::ShowSceneDialog(const std::string& text, engine::Color color, float showTime,
                                           engine::RectTransform* anchor, BubbleFinishFunc finishFunc) {
  SceneUIParam* ui = mUIParam.get();
  if (!ui) return nullptr;
  return mBubbles.Show(ui->BubbleNode.get(), text, color, showTime, anchor, std::move(finishFunc));
}

void SceneUIBase::SceneBubbleEndNow() { mBubbles.EndNow(); }

void SceneUIBase::UpdateActiveBubbleList() { mBubbles.UpdateByAnchor(); }

void SceneUIBase::ShowIconDialog(const std::string& text, float duration, engine::Color color) {
  // An open box gets no second coroutine: the text is parked and the running one picks it up after
  // its fade-out, keeping the duration it was started with. Of several texts that arrive before
  // then, the last one wins.
  if (mBubbleShow) {
    mBubbleRestart = true;
    mBubbleRestartText = text;
    IconBubbleEndNow();
    return;
  }
  SceneUIParam* ui = mUIParam.get();
  if (!ui) return;
  if (engine::Image* window = ui->DialogWindow.get()) window->SetColor(color);
  if (engine::Text* box = ui->DialogTextbox.get()) box->SetText(text);
  mBubbleShow = true;
  engine::StartCoroutine(this, IconDialog(duration));
}

engine::Task SceneUIBase::IconDialog(float duration) {
  for (;;) {
    // Cleared at the start of each round, so the request that ended the previous text doesn't cut
    // the next one short.
    mNeedEndNow = false;
    const float fadeIn = mUIParam ? mUIParam->BubbleFadeInTime : 0.0f;
    if (engine::TweenAlpha* alpha = DialogAlpha()) {
      alpha->duration = fadeIn;
      ReplayTween(*alpha, true);
    }
    if (engine::TweenScale* scale = DialogScale()) {
      scale->duration = fadeIn;
      ReplayTween(*scale, true);
    }
    co_await engine::WaitForSeconds{fadeIn};
    mBubbleBeginTime = engine::Time::time();
    // The duration counts from the end of the fade-in: with 0.2 s of fade-in and 2 s of duration,
    // the fade-out begins after about 2.2 s, or sooner once mNeedEndNow is set.
    co_await engine::WaitUntil([this, duration] { return mNeedEndNow || engine::Time::time() >= mBubbleBeginTime + duration; });
    // A parked text swaps the usual fade-out time for the fixed restart time.
    const float fadeOut = mBubbleRestart ? kRestartFadeOutTime : (mUIParam ? mUIParam->BubbleFadeOutTime : 0.0f);
    if (engine::TweenAlpha* alpha = DialogAlpha()) {
      alpha->duration = fadeOut;
      ReplayTween(*alpha, false);
    }
    co_await engine::WaitForSecondsRealtime(fadeOut);
    // Read only after the fade-out, so a text that was parked during the fade is shown as well.
    if (!mBubbleRestart) break;
    mBubbleRestart = false;
    if (mUIParam && mUIParam->DialogTextbox) mUIParam->DialogTextbox->SetText(mBubbleRestartText);
  }
  // Reached only after the last text, so this coroutine doesn't lower the icons while one text
  // replaces another.
  CancelAllSelected();
  mBubbleShow = false;
}

// Looks the tween up on first need and keeps it; while there is none, each call tries again.
engine::TweenAlpha* SceneUIBase::DialogAlpha() {
  if (!mTweenAlpha && mUIParam && mUIParam->DialogWindow) mTweenAlpha = mUIParam->DialogWindow->GetComponent<engine::TweenAlpha>();
  return mTweenAlpha.get();
}

engine::TweenScale* SceneUIBase::DialogScale() {
  if (!mTweenScale && mUIParam && mUIParam->DialogWindow) mTweenScale = mUIParam->DialogWindow->GetComponent<engine::TweenScale>();
  return mTweenScale.get();
}

void SceneUIBase::OnHintFindoutClick() {
  if (Scene* scene = mSceneRoot.get())
    scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_HintFindoutClick, mHintButton.get());
}

// Besides the TV button, the back key of the list, count and day-night windows ends up here.
void SceneUIBase::OnTVIconClick() {
  if (Scene* scene = mSceneRoot.get()) scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_TVButtonClick);
}

void SceneUIBase::Destroy() { engine::Destroy(gameObject()); }

}  // namespace vh
