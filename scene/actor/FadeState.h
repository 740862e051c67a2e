#pragma once
// The phases a speech bubble reports to its finish callback.

namespace vh {

enum class FadeState { FadeInBegin = 0, FadeInEnd = 1, FadeOutBegin = 2, FadeOutEnd = 3 };

}  // namespace vh
