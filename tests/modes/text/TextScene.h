#pragma once
// A find-by-word scene on the mode-play fixture: its word HUD, a bundle of "text_kind_variant"
// pictures, marks under the scene root and the word list.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modes/text/SceneTextLogic.h"
#include "modes/text/SceneTextWindow.h"
#include "tests/support/modes/ModePlay.h"

namespace texttest {

struct MarkSpec {
  std::string name;
  std::vector<std::string> kinds;
};

struct TextSceneSpec {
  std::string mission = "3";
  std::string totalStar = "8";
  int hint = 2;
  // Kind, text id.
  std::vector<std::pair<std::string, int>> words;
  std::vector<std::string> pictures;
  std::vector<MarkSpec> marks;
};

// Kinds "k0".."kN-1" with text id 500 + i, one picture each, and a mark of its own each.
TextSceneSpec Kinds(int count, std::string mission);

class TextScene : public vhtest::ModePlay {
 public:
  TextScene();
  vh::SceneTextLogic* Start(const TextSceneSpec& spec);

  vh::SceneTextWindow* Hud() const;
  // The text ids the three word slots show.
  std::vector<int> Words() const;
  // The picture actor of a kind, or null.
  vh::Actor* Picture(const std::string& kind) const;
  void Tap(const std::string& kind);
  void HintTap();

  vh::SceneTextLogic* logic = nullptr;
};

}  // namespace texttest
