#pragma once
// The children the puzzle HUD's fields name, shared by the word and difference scenes' HUD
// templates: the TV and hint buttons, the progress bar and its text, the bubble node.
#include <string>

namespace vhtest {

inline std::string PuzzleHudChildrenJson() {
  return R"({"name": "TV", "rect": {}, "components": [{"type": "TweenRelativePosition"}, {"type": "DynamicEventGameObject"}]},
      {"name": "Hint", "rect": {}, "components": [{"type": "TweenRelativePosition"}, {"type": "DynamicEventGameObject"},
                                                  {"type": "HintButtonDisplay"}]},
      {"name": "Progress", "rect": {}, "components": [{"type": "Slider"}]},
      {"name": "ProgressText", "rect": {}, "components": [{"type": "Text"}, {"type": "LanguageTextBox"}]},
      {"name": "Bubbles", "rect": {}})";
}

}  // namespace vhtest
