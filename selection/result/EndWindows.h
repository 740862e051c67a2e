/*
 * Keeps what the end windows need between creation and a later tap: the opener's action and, for
 * the story ending, the state of its bubble. OnCreated must run first, as it stores the action and
 * connects the objects named in the public fields. An EndWindowActor knows only its own lines and
 * announces them through Click, so EndWindow decides how they appear.
 */
#pragma once
// The small windows at the end of play: the mini result, the happy ending and the story ending
// with its tappable figures that each cycle through their lines in a speech bubble.
#include <string>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Delegate.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowBase.h"

namespace engine {
struct PointerEventData;
}

namespace vh {

class MiniAwardWindow : public WindowBase {
 public:
  engine::Ref<engine::GameObject> AdButton;
  engine::Ref<engine::GameObject> ExitButton;

  // Positions: 0 Action watch-ad action.
  bool OnCreated(const WindowParams& param) override;

 private:
  // Run by the advert button before the window is destroyed; the exit button does not use it.
  Action mAdFunc;
};

class BehappyEndWindow : public WindowBase {
 public:
  // Starts with a slash because it is appended directly to the streaming assets folder.
  static constexpr const char* kSharePicture = "/behappy_share.png";
  static constexpr int kShareFailedTextId = 6910;

  engine::Ref<engine::GameObject> Background;
  engine::Ref<engine::GameObject> WxShare;
  // Built in OnCreated, so Share needs a created window.
  std::string WXSharePicPath;

  // Positions: 0 Action back.
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { Back(); }

  // Shares the picture to the timeline through the account bridge.
  void Share();

 private:
  void Back();
  Action mBackFunc;
};

class EndWindowActor : public engine::Component {
 public:
  using OnClickHandler = engine::Callback<void(int, engine::Color)>;

  engine::Delegate<void(int, engine::Color)> Click;
  // Sent with each line and used to colour the bubble image.
  engine::Color Color = engine::Color::white();
  // Text ids in the order of the taps; after the last the first comes again. Three ids give 0, 1,
  // 2, 0.
  std::vector<int> DialogId;

  void Awake() override;
  void OnTap();

 private:
  // The line for the next tap, kept apart for each figure.
  std::size_t mIndex = 0;
};

class EndWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "EndWindow2";
  static constexpr const char* kUIGroup = "end";
  static constexpr float kRestartFade = 0.05f;

  engine::Ref<engine::GameObject> Background;
  engine::Ref<engine::Text> DialogTextbox;
  engine::Ref<engine::Image> DialogWindow;
  float BubbleFadeInTime = 0.3f;
  float BubbleFadeOutTime = 0.3f;
  // Counted from the end of the fade-in, not from the tap.
  float BubbleDuration = 2.0f;
  // The handler is attached in OnCreated, so figures added later do not reach this window.
  std::vector<engine::Ref<EndWindowActor>> Actors;

  // Positions: 0 Action back.
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { Back(); }
  void Actor_Click(int textId, engine::Color color);
  void ShowIconDialog(const std::string& text, float duration, engine::Color color);
  // Ends only the hold; the fade-in and fade-out still run their time.
  void IconBubbleEndNow() { mNeedEndNow = true; }
  bool BubbleShown() const { return mBubbleShow; }

 private:
  void Back();
  engine::Task BubbleTask();

  engine::Ref<engine::TweenAlpha> mTweenAlpha;
  engine::Ref<engine::TweenScale> mTweenScale;
  Action mBackFunc;
  bool mNeedEndNow = false;
  // Stays true across restarts, until the task has no line waiting.
  bool mBubbleShow = false;
  // The text and colour below count only while this is set.
  bool mBubbleRestart = false;
  std::string mBubbleRestartText;
  engine::Color mBubbleRestartColor = engine::Color::white();
};

}  // namespace vh
