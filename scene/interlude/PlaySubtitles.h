#pragma once
// Plays a subtitle track in real time on two text units (bottom and centre). A line earlier
// than the previous line's end is logged: a middle line is skipped, a last line ends the track.
#include <vector>

#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "scene/interlude/Subtitles.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class PlaySubtitles : public engine::Component {
 public:
  static constexpr const char* kInvalidTime = "Invalid to subtitles time.";

  struct SubtitlesUnit {
    engine::Ref<LanguageTextBox> Text;
    engine::Ref<engine::TweenAlpha> TextTweenAlpla;
  };

  SubtitlesUnit CenterPos;
  SubtitlesUnit BottomPos;

  void Play(const Subtitles& subtitles);
  // Both units empty; a running track stops.
  void Stop();

 private:
  engine::Task Run(std::vector<Subtitles::Line> lines, float showTime);
  SubtitlesUnit& UnitOf(Subtitles::Position pos) { return pos == Subtitles::Position::Center ? CenterPos : BottomPos; }
  void ShowText(SubtitlesUnit& unit, int textId, float seconds);
  engine::Task SetNextFrame(engine::Ref<LanguageTextBox> text, int textId);
  static void Clear(SubtitlesUnit& unit);

  engine::TaskHandle mRunning;
  engine::TaskHandle mPendingText;
};

}  // namespace vh
