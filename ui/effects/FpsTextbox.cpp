/*
 * Averages the frame rate over windows of at least showTime seconds and rewrites the text on each
 * update, with the last finished rate in between.
 */
#include "ui/effects/FpsTextbox.h"

#include <cstdio>

#include "platform/device/Screen.h"
#include "platform/device/SystemInfo.h"
#include "platform/loop/Time.h"

namespace vh {

void FpsTextbox::Update() {
  ++mFrames;
  mGathered += engine::Time::deltaTime();
  // The second test prevents a division by zero when showTime is 0 and no time has passed.
  if (mGathered >= showTime && mGathered > 0) {
    char buffer[64];
    // 30 frames in 0.5 s give "60(16.7ms)".
    std::snprintf(buffer, sizeof buffer, "%.0f(%.1fms)", static_cast<double>(mFrames) / mGathered,
                  mGathered * 1000.0 / mFrames);
    mRateText = buffer;
    mFrames = 0;
    mGathered = 0;
  }
  if (engine::Text* text = FpsText.get())
    text->SetText(mRateText + ", Screen:" + std::to_string(engine::Screen::width()) + "x" +
                  std::to_string(engine::Screen::height()) + "\n" + engine::SystemInfo::deviceModel());
}

}  // namespace vh
