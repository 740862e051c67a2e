#pragma once
// The window over an interlude: plays its subtitles, shows its tip card, and turns taps into
// a skip (tap-to-skip interludes) or a briefly shown skip button (at most once per showing).
// The back key is a tap: closing the window would leave the interlude waiting for a tap.
#include <string>
#include <vector>

#include "platform/assets/SpriteAsset.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/Image.h"
#include "scene/interlude/InterludeKinds.h"
#include "scene/interlude/PlaySubtitles.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class InterludeWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "GlobalInterludeWindow";
  static constexpr const char* kUIGroup = "scenespritelist";

  struct TipInfo {
    engine::AssetRef<engine::SpriteAsset> Icon;
    int Text1 = 0;
    int Text2 = 0;
    int Text3 = 0;
  };

  // Its duration is how long the button stays.
  engine::Ref<engine::TweenAlpha> SkipButton;
  engine::Ref<vh::PlaySubtitles> PlaySubtitles;
  engine::Ref<engine::GameObject> TipsNode;
  engine::Ref<engine::GameObject> ClickToExitText;
  engine::Ref<engine::Image> Icon;
  engine::Ref<LanguageTextBox> Text1;
  engine::Ref<LanguageTextBox> Text2;
  engine::Ref<LanguageTextBox> Text3;
  // Indexed by InterludeTipType.
  std::vector<TipInfo> TipList;

  // Positions: 0 Action skip, 1 const Subtitles* or empty, 2 bool DisableSkipButton,
  // 3 InterludeSkipType, 4 InterludeContent, 5 InterludeTipType.
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { Screen_Click(); }
  void Screen_Click();
  void StopSubtitles();

 private:
  void FillTip(InterludeTipType tip);
  engine::Task HideSkipButtonLater(float seconds);

  bool mDisableSkipButton = true;
  Action mSkipFunc;
  float mPreTime = 0.0f;
  InterludeSkipType mType = InterludeSkipType::SkipButton;
  InterludeContent mContent = InterludeContent::Custom;
};

}  // namespace vh
