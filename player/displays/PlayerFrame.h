#pragma once
// The avatar frame of the player's level, from sheet "PlayerFrame" of table "Table".
#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"

namespace engine {
class JsonData;
}

namespace vh {

class PlayerFrame : public engine::Component {
 public:
  static constexpr const char* kNoFrameLog = "NoFound Frame";

  engine::Ref<engine::Image> Frame;

  // The row shown for a level: the last one before the first row above the level (the last
  // row when none is above); null when the first row is above already.
  static const engine::JsonData* FrameRow(std::uint32_t level);

  void Start() override;
};

}  // namespace vh
