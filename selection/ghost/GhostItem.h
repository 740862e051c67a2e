#pragma once
// One cell of the ghost gallery: the icon, the quality mark and, once found, the quality's
// background and the icon in colour.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"

namespace vh {

class GhostItem : public engine::Component {
 public:
  engine::Ref<engine::Image> GhostIcon;
  engine::Ref<engine::Image> GhostIconLv;
  // One per quality, index quality − 1.
  std::vector<engine::Ref<engine::GameObject>> FoundBg;
  // By quality.
  std::vector<engine::Color> IconColor;

  void Initial(const std::string& iconName, std::int32_t quality, std::int32_t index, bool found);
  // Marks the cell found.
  void Refresh();

  std::int32_t Index() const { return mIndex; }
  bool IsFound() const { return mIsFound; }

 private:
  std::int32_t mIndex = 0;
  bool mIsFound = false;
  std::int32_t mQuality = 0;
};

// A row of the gallery: four cell slots.
class GhostGroup : public engine::Component {
 public:
  std::vector<engine::Ref<GhostItem>> ghostItems;
};

}  // namespace vh
