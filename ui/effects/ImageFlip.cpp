/*
 * Start gathers the tweens of both images and launches an endless loop that polls for a pending
 * sprite. Flip only stores a request; the loop gives the sprite to the back image, starts the
 * tweens through PlayAll, waits for the longest of them in real time and then swaps the roles.
 * Images and tweens share the same index, so mBackIndex alone tells which set is front.
 */
#include "ui/effects/ImageFlip.h"

#include <algorithm>

#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "ui/effects/UiAlphaTarget.h"
#include "ui/effects/UiColorTarget.h"

namespace vh {
namespace {

// Reuses a tween already on the image and adds one otherwise; a missing image gives null, which
// the later steps skip.
template <class T>
T* TakeTween(engine::Image* image) {
  if (!image) return nullptr;
  T* tween = image->GetComponent<T>();
  return tween ? tween : image->gameObject()->AddComponent<T>();
}

}  // namespace

void ImageFlip::Start() {
  for (size_t i = 0; i < 2; ++i) {
    engine::Image* image = ImagePair[i].get();
    if (image) {
      UiAlphaTarget::AddWhenMissing(image->gameObject());
      UiColorTarget::AddWhenMissing(image->gameObject());
    }
    mAlphaTweens[i] = TakeTween<engine::TweenAlpha>(image);
    mPosTweens[i] = TakeTween<engine::TweenPosition>(image);
    mColorTweens[i] = TakeTween<engine::TweenColor>(image);
    // The colour settings are the same for both roles, so once is enough. Alpha and position
    // settings depend on the role and are applied anew at each flip.
    if (engine::TweenColor* tween = mColorTweens[i].get()) FlipColor.Apply(*tween);
  }
  engine::StartCoroutine(this, FlipLoop());
}

void ImageFlip::SetImage(std::shared_ptr<const engine::Sprite> sprite, engine::Color color) {
  if (engine::Image* front = ImagePair[static_cast<size_t>(Front())].get()) {
    front->SetSprite(std::move(sprite));
    front->SetColor(color);
  }
}

// A request made during a flip waits for the swap. A null sprite leaves nothing pending, so no
// flip starts.
void ImageFlip::Flip(std::shared_ptr<const engine::Sprite> sprite, bool filpPos, engine::Color color) {
  mPendingSprite = std::move(sprite);
  mMirror = filpPos;
  mPendingColor = color;
}

engine::Task ImageFlip::FlipLoop() {
  for (;;) {
    if (!mPendingSprite) {
      co_await engine::NextFrame{};
      continue;
    }
    if (engine::Image* back = ImagePair[static_cast<size_t>(Back())].get()) back->SetSprite(mPendingSprite);
    // Cleared before the wait, because clearing it afterwards would drop a request that arrived
    // during the flip.
    mPendingSprite.reset();
    float seconds = PlayAll(mMirror);
    co_await engine::WaitForSecondsRealtime(seconds);
    FlipIndex();
  }
}

float ImageFlip::PlayAll(bool mirror) {
  auto front = static_cast<size_t>(Front()), back = static_cast<size_t>(Back());
  engine::Image* frontImage = ImagePair[front].get();
  engine::Image* backImage = ImagePair[back].get();
  if (frontImage && backImage) frontImage->transform()->SetSiblingIndex(backImage->transform()->GetSiblingIndex());
  if (auto* tween = mAlphaTweens[front].get()) {
    FrontAlpha.Apply(*tween);
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  if (auto* tween = mPosTweens[front].get()) {
    FrontPos.Apply(*tween);
    // Apply has just restored the configured value, so the sign doesn't alternate from flip to
    // flip: a target of (100, 0, 0) becomes (-100, 0, 0) on each mirrored one.
    if (mirror) tween->to = tween->to * -1.0f;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  if (auto* tween = mAlphaTweens[back].get()) {
    BackAlpha.Apply(*tween);
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  if (auto* tween = mPosTweens[back].get()) {
    BackPos.Apply(*tween);
    // Only the start is mirrored here, so the new picture enters from the opposite side and still
    // ends at its configured place.
    if (mirror) tween->from = tween->from * -1.0f;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  for (auto& ref : mColorTweens) {
    if (auto* tween = ref.get()) {
      // The last target becomes the new start, so the tint carries on from the previous flip's
      // colour.
      tween->from = tween->to;
      tween->to = mPendingColor;
      tween->ResetToBeginning();
      tween->PlayForward();
    }
  }
  // Lengths include the delay: 0.2 s of delay and 0.3 s of duration count as 0.5 s.
  return std::max({FrontAlpha.Length(), FrontPos.Length(), BackAlpha.Length(), BackPos.Length()});
}

}  // namespace vh
