/*
 * Builds bubble objects and plays the part of the scene that shows them. A request gets its
 * duration settled, takes a bubble from the pool or makes one, is recorded and then shown. The
 * callback given to Show closes the circle by returning the bubble to the pool.
 */
#include "tests/scene/bubble/BubbleScene.h"

#include <sstream>

#include "core/config/GameSetting.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/effects/UiAlphaTarget.h"

namespace vhtest {
namespace {

// Stream formatting keeps numbers short: 1.5 gives "1.5" and 0 gives "0", where std::to_string
// would add zeros.
std::string Line(const std::string& text, float duration) {
  std::ostringstream out;
  out << text << ":" << duration;
  return out.str();
}

}  // namespace

vh::BubbleDialog* MakeBubble(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  object->AddComponent<engine::CanvasGroup>();
  object->AddComponent<vh::UiAlphaTarget>();
  object->AddComponent<engine::TweenAlpha>()->SetEnabled(false);
  auto* scale = object->AddComponent<engine::TweenScale>();
  scale->from = {0.5f, 0.5f, 1.0f};
  scale->SetEnabled(false);
  // Added after the canvas group and tweens, so they are already in place when it is attached.
  auto* bubble = object->AddComponent<vh::BubbleDialog>();
  bubble->Background = object->AddComponent<engine::Image>();
  bubble->BubbleText = engine::GameObject::CreateUI("Text", object)->AddComponent<engine::Text>();
  return bubble;
}

void BubbleScene::ShowIconDialog(const std::string& text, float duration, engine::Color) {
  iconTexts.push_back(Line(text, duration));
}

vh::BubbleDialog* BubbleScene::ShowSceneDialog(const std::string& text, engine::Color color, engine::RectTransform* anchor,
                                               float duration, vh::ISceneUI::BubbleFinishFunc finishFunc) {
  // A duration of exactly 0 stands for the configured time.
  if (duration == 0.0f) duration = vh::GameSetting::GetSingleton()->ShowActorTextTime();
  vh::BubbleDialog* bubble = nullptr;
  // Entries whose reference has become null are dropped on the way.
  while (!mPool.empty() && !bubble) {
    bubble = mPool.back().get();
    mPool.pop_back();
  }
  if (!bubble) {
    bubble = MakeBubble("Bubble" + std::to_string(made.size() + 1), gameObject());
    made.emplace_back(bubble);
  }
  // Pooled bubbles were switched off when they faded out.
  bubble->gameObject()->SetActive(true);
  bubbles.push_back(Line(text, duration));
  engine::Ref<BubbleScene> self(this);
  engine::Ref<vh::BubbleDialog> shown(bubble);
  bubble->Show(text, duration, color, anchor, [self, shown, finishFunc](engine::GameObject* object, vh::FadeState state) {
    // The caller hears of the end before the bubble enters the pool, so it can let go before
    // anyone reuses it.
    if (finishFunc) finishFunc(object, state);
    if (state != vh::FadeState::FadeOutEnd || !self || !shown) return;
    object->SetActive(false);
    self->mPool.push_back(shown);
  });
  return bubble;
}

}  // namespace vhtest
