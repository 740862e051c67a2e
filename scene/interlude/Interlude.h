#pragma once
// A begin or end interlude: a story picture with subtitles, a tip card or a window of its
// own, framed by colour fades, with its own music; it lasts Duration seconds (skip button) or
// until a tap. Every wait is in real time. A window that did not open or is gone counts as
// skipped, so the interlude never waits for a tap it cannot get.
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/AudioClipAsset.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "scene/interlude/InterludeKinds.h"
#include "scene/interlude/Subtitles.h"
#include "scene/root/InterludeBase.h"

namespace vh {

class Interlude : public InterludeBase {
 public:
  using InterludeSkipType = vh::InterludeSkipType;
  using InterludeContent = vh::InterludeContent;
  using InterludeTipType = vh::InterludeTipType;
  static constexpr float kThreshold = 0.0001f;
  static constexpr float kMusicFadeTime = 4.0f;
  static constexpr int kNoMusic = -1;
  static constexpr int kOwnClip = -2;

  InterludeSkipType Type = InterludeSkipType::SkipButton;
  InterludeContent Content = InterludeContent::Custom;
  InterludeTipType TipType = InterludeTipType::Half;
  std::string CustomContentWindowName;
  std::string CustomContentGroupName;
  float Duration = 0.0f;
  engine::Ref<engine::GameObject> InterludeNode;
  engine::Ref<vh::Subtitles> Subtitles;
  int BGM = kNoMusic;
  engine::AssetRef<engine::AudioClipAsset> BGMClip;
  bool DisableSkipButton = true;

  void Awake() override;
  void OnDestroy() override;
  void Show(std::function<void()> willFadeOut, std::function<void()> finished,
            std::shared_ptr<SoundHelper> soundHelper) override;
  void SkipClick() { mIsSkip = true; }
  bool IsSkip() const { return mIsSkip; }
  engine::GameObject* InterludeWindow() const { return mInterludeWindow.get(); }

 private:
  engine::Task Run(std::function<void()> willFadeOut, std::function<void()> finished, std::shared_ptr<SoundHelper> soundHelper);
  void OpenWindow();
  bool Skipped() const { return mIsSkip || !mInterludeWindow; }
  void Close(const std::function<void()>& willFadeOut);
  void StopMusic();

  bool mIsSkip = false;
  engine::Ref<engine::GameObject> mInterludeWindow;
  std::shared_ptr<SoundHelper> mSoundHelper;
  int mLoopId = 0;
};

}  // namespace vh
