/*
 * Plays a list of timed subtitle lines in one of two text places. Play starts Run, which walks the
 * lines and sleeps between them, while ShowText restarts the fade and leaves the new text to
 * SetNextFrame. Stop ends both tasks.
 */
#include "scene/interlude/PlaySubtitles.h"

#include "platform/log/Debug.h"
#include "platform/loop/WaitObject.h"
#include "ui/effects/TweenReplay.h"

namespace vh {

void PlaySubtitles::Play(const Subtitles& subtitles) {
  engine::StopCoroutine(mRunning);
  mRunning = engine::StartCoroutine(this, Run(subtitles.Trace, subtitles.ShowTime));
}

void PlaySubtitles::Stop() {
  engine::StopCoroutine(mRunning);
  // A text still waiting for its frame would otherwise appear after the boxes are cleared.
  engine::StopCoroutine(mPendingText);
  Clear(CenterPos);
  Clear(BottomPos);
}

// The lines are taken by value so that the task owns them across its waits.
engine::Task PlaySubtitles::Run(std::vector<Subtitles::Line> lines, float showTime) {
  if (lines.empty()) co_return;
  float pre = 0.0f;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const Subtitles::Line& line = lines[i];
    const float wait = line.Time - pre;
    if (wait < 0.0f) {
      engine::Debug::LogError(kInvalidTime);
      continue;
    }
    if (wait > 0.0f) co_await engine::WaitForSecondsRealtime(wait);
    ShowText(UnitOf(line.Pos), line.TextId, showTime);
    // Here pre is the time already reached. With ShowTime 1.5 and lines at 1, 3 and 4, the first
    // is cleared at 2.5 and the second comes 0.5 later; the second's gap of 1 is too short for
    // clearing, so pre becomes 3 and the third follows after 1.
    if (lines[i + 1].Time - line.Time > showTime) {
      pre = line.Time + showTime;
      co_await engine::WaitForSecondsRealtime(showTime);
      Clear(UnitOf(line.Pos));
    } else {
      pre = line.Time;
    }
  }
  const Subtitles::Line& last = lines.back();
  const float wait = last.Time - pre;
  if (wait < 0.0f) {
    engine::Debug::LogError(kInvalidTime);
    co_return;
  }
  if (wait > 0.0f) co_await engine::WaitForSecondsRealtime(wait);
  ShowText(UnitOf(last.Pos), last.TextId, showTime);
  co_await engine::WaitForSecondsRealtime(showTime);
  Clear(UnitOf(last.Pos));
}

void PlaySubtitles::ShowText(SubtitlesUnit& unit, int textId, float seconds) {
  if (engine::TweenAlpha* tween = unit.TextTweenAlpla.get()) {
    tween->duration = seconds;
    ReplayTween(*tween, true);
  }
  // The box is emptied now and filled a frame later, so the old text does not show under the
  // restarted fade.
  Clear(unit);
  mPendingText = engine::StartCoroutine(this, SetNextFrame(unit.Text, textId));
}

engine::Task PlaySubtitles::SetNextFrame(engine::Ref<LanguageTextBox> text, int textId) {
  co_await engine::NextFrame{};
  if (LanguageTextBox* box = text.get()) box->SetTextId(textId);
}

void PlaySubtitles::Clear(SubtitlesUnit& unit) {
  if (LanguageTextBox* box = unit.Text.get()) box->SetTextId(0);
}

}  // namespace vh
