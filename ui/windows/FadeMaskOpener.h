#pragma once
// The full-screen colour fades that scene logics and interludes ask for: a "FadeMask" copy
// under a given parent, or under an "EmptyWindow" host on the Top stack that closes with it.
// They live with the windows rather than with the other UI helpers because they need both
// the Top stack and the mask component, which sit above those helpers.
#include <functional>

#include "platform/object/GameObject.h"
#include "ui/effects/FadeMaskUI.h"

namespace vh {

inline constexpr const char* kFadeMaskTemplateName = "FadeMask";

class FadeMaskOpener {
 public:
  FadeMaskOpener() = delete;

  // The mask's object; null (logged) when it cannot be made, and then both callbacks run at
  // once so that the caller's change still happens.
  static engine::GameObject* FadeMaskUI(const vh::FadeMaskUI::Fade& fade, engine::GameObject* parent,
                                        std::function<void()> willFadeOut = {}, std::function<void()> finished = {});
  // The host window's object; its close comes before the caller's finished.
  static engine::GameObject* FadeMaskUIOnTop(const vh::FadeMaskUI::Fade& fade, std::function<void()> willFadeOut = {},
                                             std::function<void()> finished = {});
};

}  // namespace vh
