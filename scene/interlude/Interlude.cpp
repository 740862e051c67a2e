/*
 * Runs one interlude from its opening fade to its closing one. Show opens the window and starts
 * Run, which starts the music, waits for a skip or the end of Duration, then has Close hide the
 * picture, call willFadeOut and remove the window. The window reports a skip through an action
 * that sets the flag Run polls. OnDestroy does the music and window cleanup for an interlude that
 * goes away early.
 */
#include "scene/interlude/Interlude.h"

#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "scene/interlude/InterludeWindow.h"
#include "ui/sound/AudioClipLoader.h"
#include "ui/sound/GlobalSoundClips.h"
#include "ui/windows/FadeMaskOpener.h"
#include "ui/windows/WindowManager.h"

namespace vh {

void Interlude::Awake() {
  // With a begin fade the picture stays hidden until the fade's callback in Run shows it; without
  // one it is visible at once.
  if (engine::GameObject* node = InterludeNode.get()) node->SetActive(!EnableBeginFade);
}

void Interlude::OnDestroy() {
  StopMusic();
  if (engine::GameObject* window = mInterludeWindow.get()) engine::Destroy(window);
}

void Interlude::Show(std::function<void()> willFadeOut, std::function<void()> finished,
                     std::shared_ptr<SoundHelper> soundHelper) {
  OpenWindow();
  engine::StartCoroutine(this, Run(std::move(willFadeOut), std::move(finished), std::move(soundHelper)));
}

void Interlude::OpenWindow() {
  WindowManager* windows = WindowManager::GetSingleton();
  WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) return;
  const Action skip = Action::Bind(this, &Interlude::SkipClick);
  if (Content == InterludeContent::CustomWindow) {
    mInterludeWindow = stack->CreateWindow(CustomContentWindowName, CustomContentGroupName, {skip});
    return;
  }
  // The order of these values must match the positions InterludeWindow::OnCreated reads. A custom
  // window gets the skip action alone.
  const vh::Subtitles* subtitles = Subtitles.get();
  mInterludeWindow = stack->CreateWindow(InterludeWindow::kWindowName, InterludeWindow::kUIGroup,
                                         {skip, subtitles, DisableSkipButton, Type, Content, TipType});
}

engine::Task Interlude::Run(std::function<void()> willFadeOut, std::function<void()> finished,
                            std::shared_ptr<SoundHelper> soundHelper) {
  if (BGM != kNoMusic && soundHelper) {
    std::shared_ptr<engine::AudioClip> clip =
        BGM == kOwnClip ? (BGMClip ? AudioClipFromAsset(*BGMClip.asset) : nullptr) : GlobalSoundClips::Get(BGM);
    if (clip) {
      mSoundHelper = soundHelper;
      mLoopId = soundHelper->PlayLoop(clip);
    }
  }
  if (EnableBeginFade) {
    // The callback holds its own reference to the node, so it needs nothing from this interlude
    // when the fade calls it.
    engine::Ref<engine::GameObject> node = InterludeNode;
    FadeMaskOpener::FadeMaskUIOnTop(BeginFade, [node] {
      if (node) node->SetActive(true);
    });
  }
  const float begin = BeginFade.FadeIn + BeginFade.FadeKeep;
  if (begin > kThreshold) co_await engine::WaitForSecondsRealtime(begin);
  if (Type == InterludeSkipType::ClickToSkip) {
    co_await engine::WaitUntil([this] { return Skipped(); });
  } else if (Duration > kThreshold) {
    // The timer lives in this coroutine's frame across the wait, so the predicate may hold it by
    // reference. With the skip button type, a Duration of 0 means no wait here.
    engine::WaitForSecondsRealtime duration(Duration);
    co_await engine::WaitUntil([this, &duration] { return Skipped() || !duration.KeepWaiting(); });
  }
  if (!EnableEndFade) {
    Close(willFadeOut);
    if (finished) finished();
    co_return;
  }
  engine::Ref<Interlude> self(this);
  FadeMaskOpener::FadeMaskUIOnTop(EndFade, [self, willFadeOut] {
    if (self) self->Close(willFadeOut);
  });
  // The finished callback waits for the whole end fade: 0.5 in, 0.2 keep and 0.5 out delay it by
  // 1.2 seconds.
  co_await engine::WaitForSecondsRealtime(EndFade.FadeIn + EndFade.FadeKeep + EndFade.FadeOut);
  if (finished) finished();
}

void Interlude::Close(const std::function<void()>& willFadeOut) {
  if (engine::GameObject* node = InterludeNode.get()) node->SetActive(false);
  if (willFadeOut) willFadeOut();
  StopMusic();
  if (engine::GameObject* window = mInterludeWindow.get()) engine::Destroy(window);
}

void Interlude::StopMusic() {
  if (mLoopId != 0 && mSoundHelper) mSoundHelper->StopLoop(mLoopId, kMusicFadeTime);
  // Zero marks no running loop, so OnDestroy calling this again after Close stops nothing twice.
  mLoopId = 0;
  mSoundHelper.reset();
}

}  // namespace vh
