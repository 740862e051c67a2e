#pragma once
// The dialogs' fade-out: the window's alpha tween played back from its end value to its start
// value, then, after the tween's duration in real time, the window's object destroyed (which
// closes the window).
#include "platform/loop/Task.h"
#include "platform/tween/TweenAlpha.h"
#include "ui/windows/WindowBase.h"

namespace vh {

// Runs as a task hosted on the window, so it ends with the window.
engine::Task FadeOutAndDestroy(WindowBase* window, engine::TweenAlpha* tween);

}  // namespace vh
