/*
 * Drives one icon's two complementary fills and its change of size.
 */
#include "selection/widgets/SceneWindowMasterIcon.h"

#include "platform/object/GameObject.h"
#include "ui/effects/TweenScaleSize.h"

namespace vh {

float SceneWindowMasterIcon::Value() const { return FrontImage ? FrontImage->fillAmount() : 0.0f; }

void SceneWindowMasterIcon::SetValue(float value) {
  if (FrontImage) FrontImage->SetFillAmount(value);
  if (BackImage) BackImage->SetFillAmount(1.0f - value);
}

void SceneWindowMasterIcon::SetState(bool big, float time) {
  // The bar repeats this call for each point it shows; stopping here keeps a running tween from
  // being restarted.
  if (big == mBig) return;
  mBig = big;
  auto* tween = gameObject()->GetComponent<TweenScaleSize>();
  if (!tween) return;
  tween->duration = time;
  tween->ResetToBeginning();
  tween->Play(big);
}

}  // namespace vh
