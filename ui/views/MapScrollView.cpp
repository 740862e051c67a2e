/*
 * Changes the content's scale about a chosen point, with two sources that meet in ScaleContent:
 * the wheel through OnScroll, and the pinch polled through UpdatePinch on each late update. Both
 * first turn a screen point into the content's local space. While exactly two touches are down,
 * drag events do not reach the base view, so it does not pan against the pinch. mTouchCount must
 * be stored after UpdatePinch, which compares the previous frame's count with the current one.
 */
#include "ui/views/MapScrollView.h"

#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"
#include "core/util/MathUtility.h"

namespace vh {
namespace {

bool PinchDown() { return engine::Input::touchCount() == 2; }

}  // namespace

void MapScrollView::Start() {
  engine::RectTransform* c = content();
  if (!c) return;
  auto* tween = c->gameObject()->GetComponent<engine::TweenScale>();
  if (!tween) {
    tween = c->gameObject()->AddComponent<engine::TweenScale>();
    // A fresh tween would play its default run at once and reset the zoom.
    tween->SetEnabled(false);
  }
  // ScaleContent needs this reference for its spring. Left empty, as when there is no content, it
  // clamps straight to the resting range.
  mTweenScale = tween;
}

void MapScrollView::OnInitializePotentialDrag(engine::PointerEventData& data) {
  if (!PinchDown()) ScrollViewBase::OnInitializePotentialDrag(data);
}
void MapScrollView::OnBeginDrag(engine::PointerEventData& data) {
  if (!PinchDown()) ScrollViewBase::OnBeginDrag(data);
}
void MapScrollView::OnDrag(engine::PointerEventData& data) {
  if (!PinchDown()) ScrollViewBase::OnDrag(data);
}
void MapScrollView::OnEndDrag(engine::PointerEventData& data) {
  if (!PinchDown()) ScrollViewBase::OnEndDrag(data);
}

void MapScrollView::OnScroll(engine::PointerEventData& data) {
  engine::RectTransform* c = content();
  if (!c) return;
  engine::Vector2 centre;
  ScreenPointToLocalPointInRectangle(*c, data.position, centre);
  ScaleContent(data.scrollDelta.y * MouseScaleRatio, centre);
}

void MapScrollView::LateUpdate() {
  UpdatePinch();
  mTouchCount = engine::Input::touchCount();
  ScrollViewBase::LateUpdate();
}

void MapScrollView::UpdatePinch() {
  if (!PinchDown() || mDisableScale) return;
  // A second finger has just joined a one-finger drag. The drag is closed here because OnEndDrag
  // and OnDrag ignore events from now on.
  if (mTouchCount == 1) {
    engine::PointerEventData data(engine::EventSystem::current());
    ScrollViewBase::OnEndDrag(data);
    ScrollViewBase::OnInitializePotentialDrag(data);
  }
  engine::Touch t0 = engine::Input::GetTouch(0), t1 = engine::Input::GetTouch(1);
  using engine::TouchPhase;
  bool moved0 = t0.phase == TouchPhase::Moved, moved1 = t1.phase == TouchPhase::Moved;
  bool still0 = t0.phase == TouchPhase::Stationary, still1 = t1.phase == TouchPhase::Stationary;
  if (!((moved0 && still1) || (still0 && moved1) || (moved0 && moved1))) return;
  engine::RectTransform* c = content();
  if (!c) return;
  engine::Vector2 a0 = t0.position + t0.deltaPosition, a1 = t1.position + t1.deltaPosition;
  // Only movement along the line between the fingers counts. With touches at x 100 and 200 moving
  // by -10 and +10, the distances are 120 and 100; the difference 20 times 0.05 and a 0.02 s frame
  // gives 0.02, a 2 percent zoom.
  engine::Vector2 q0 = MathUtility::GetProjectOfPointToLine(t0.position, a0, a1);
  engine::Vector2 q1 = MathUtility::GetProjectOfPointToLine(t1.position, a0, a1);
  float deltaScale = (engine::Vector2::Distance(a0, a1) - engine::Vector2::Distance(q0, q1)) * TouchScaleRatio *
                     engine::Time::deltaTime();
  engine::Vector2 screenCentre = (a0 + a1) * 0.5f;
  engine::Vector2 localCentre;
  ScreenPointToLocalPointInRectangle(*c, screenCentre, localCentre);
  // Listeners run before the step, so they still see the old scale.
  PreScale.Invoke(deltaScale, screenCentre, localCentre);
  ScaleContent(deltaScale, localCentre);
}

void MapScrollView::ScaleContent(float deltaScale, engine::Vector2 centerPos) {
  engine::RectTransform* c = content();
  if (!c) return;
  engine::TweenScale* tween = mTweenScale.get();
  if (tween) tween->SetEnabled(false);
  float s = (1 + deltaScale) * c->localScale().x;
  if (s > MaxScaleLimit) s = MaxScaleLimit;
  else if (s < MinScaleLimit) s = MinScaleLimit;

  // Move the pivot onto the zoom centre without moving the content on screen.
  engine::Rect r = c->rect();
  if (r.width != 0 && r.height != 0) {
    engine::Vector2 pivot = c->pivot();
    // centerPos is measured from the current pivot: width 1000, pivot 0.5 and centre 200 give a
    // new pivot of 0.7. A zero side would divide by zero, hence the check.
    engine::Vector2 newPivot{(r.width * pivot.x + centerPos.x) / r.width, (r.height * pivot.y + centerPos.y) / r.height};
    // Carries the pivot shift into this view's space at the old scale, so it must be computed
    // before the new scale is set.
    engine::Vector3 offset = engine::RectTransformUtility::LocalToWorldMatrix(*c).MultiplyVector({centerPos.x, centerPos.y, 0});
    offset = engine::RectTransformUtility::WorldToLocalMatrix(*transform()).MultiplyVector(offset);
    c->SetPivot(newPivot);
    engine::Vector3 local = c->localPosition();
    c->SetLocalPosition({local.x + offset.x, local.y + offset.y, local.z});
  }

  if (!tween) {
    s = s > MaxScaleRatio ? MaxScaleRatio : (s < MinScaleRatio ? MinScaleRatio : s);
    c->SetLocalScale({s, s, s});
  } else if (s > MaxScaleRatio || s < MinScaleRatio) {
    // The content is shown at s and eases to the nearer bound: with the defaults, 2.4 springs back
    // to 2.0 in 0.3 seconds.
    float bound = s > MaxScaleRatio ? MaxScaleRatio : MinScaleRatio;
    auto* spring = engine::UITweener::Begin<engine::TweenScale>(c->gameObject(), ScaleDuration);
    spring->from = {s, s, 1};
    spring->to = {bound, bound, 1};
    c->SetLocalScale(spring->from);
  } else {
    c->SetLocalScale({s, s, 1});
  }
  Scale.Invoke();
}

bool MapScrollView::ScreenPointToLocalPointInRectangle(engine::RectTransform& rect, engine::Vector2 screenPoint,
                                                       engine::Vector2& localPoint) {
  // Only a canvas on the topmost ancestor is consulted; nested canvases are ignored.
  engine::GameObject* root = rect.gameObject();
  while (root->parent()) root = root->parent();
  const engine::Camera* camera = nullptr;
  if (auto* canvas = root->GetComponent<engine::Canvas>(); canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay) camera = canvas->worldCamera();
  return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, localPoint);
}

}  // namespace vh
