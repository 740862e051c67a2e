#pragma once
// The subtitle track of an interlude: lines of text ids at times from the start, each shown
// ShowTime seconds at the bottom or the centre.
#include <vector>

#include "platform/object/Component.h"

namespace vh {

class Subtitles : public engine::Component {
 public:
  enum class Position { Bottom = 0, Center = 1 };
  struct Line {
    int TextId = 0;
    float Time = 0.0f;
    Position Pos = Position::Bottom;
  };

  float ShowTime = 3.0f;
  // In time order.
  std::vector<Line> Trace;
};

}  // namespace vh
