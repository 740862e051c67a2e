/*
 * Counts a number of seconds down frame by frame and redraws the text roughly once a second.
 * SetCountdown arms it, and Update gathers frame time, lowers the rest and, once nothing is left,
 * hides the object and calls back.
 */
#include "ui/effects/CountdownText.h"

#include <algorithm>
#include <cstdio>

#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace vh {
namespace {

std::string Format(const char* pattern, long long a, long long b = 0, long long c = 0, long long d = 0) {
  char buffer[96];
  // The four numbers are passed whatever the pattern; snprintf ignores those it has no place for.
  std::snprintf(buffer, sizeof buffer, pattern, a, b, c, d);
  return buffer;
}

}  // namespace

std::string CountdownText::FormatSeconds(std::int64_t t, ShowType type) {
  // These are totals, not parts: 93784 seconds give d 1, h 26 and m 1563. ST_Day takes the larger
  // units off and shows 01:02:03:04, ST_Hour shows 26:03:04, ST_HM 26:03 and ST_Min 1563:04.
  long long d = t / 86400, h = t / 3600, m = t / 60;
  switch (type) {
    case ShowType::ST_Day:
      return Format("%02lld:%02lld:%02lld:%02lld", d, h - 24 * d, m - 60 * h, t - 60 * m);
    case ShowType::ST_Hour:
      return Format("%02lld:%02lld:%02lld", h, m - 60 * h, t % 60);
    case ShowType::ST_Sec:
      return Format("%02lld", t % 60);
    case ShowType::ST_HM:
      return Format("%02lld:%02lld", h, m - 60 * h);
    case ShowType::ST_Min:
    default:
      return Format("%02lld:%02lld", m, t % 60);
  }
}

void CountdownText::SetText(std::int64_t t) {
  if (engine::Text* text = Countdown.get()) text->SetText(FormatSeconds(t, mShowType));
}

void CountdownText::SetCountdown(std::int64_t seconds, std::function<void()> finished, ShowType type) {
  mFinished = std::move(finished);
  mSecondsLeft = static_cast<float>(seconds);
  // The object was hidden when the last countdown ended, so it is shown again here.
  gameObject()->SetActive(true);
  // Must come before SetText, which formats with mShowType.
  mShowType = type;
  SetText(seconds);
}

void CountdownText::Update() {
  if (mSecondsLeft <= 0) {
    // Hidden before the callback, because the callback may call SetCountdown, which shows the
    // object again; the other order would hide the new countdown.
    gameObject()->SetActive(false);
    if (mFinished) mFinished();
    return;
  }
  mGathered += IsRealTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  if (mGathered > 0.9f) {
    // The time really gathered is taken off, not a flat second: 10 left and 0.91 gathered leave
    // 9.09, shown as 9. The floor of 0 keeps the last text from going negative.
    mSecondsLeft = std::max(mSecondsLeft - mGathered, 0.0f);
    SetText(static_cast<std::int64_t>(mSecondsLeft));
    mGathered = 0;
  }
}

}  // namespace vh
