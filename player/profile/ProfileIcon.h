#pragma once
// An avatar drawn from the five parts of an avatar record, one image per slot (Head, Hat, Body,
// Prop, BG). The background slot is always left empty; a part without a usable item row is
// drawn as the slot's default part.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "player/data/AvatarIconData.h"

namespace vh {

class ProfileIcon : public engine::Component {
 public:
  enum class ResourceGroup : int { Profile = 0, Global = 1 };
  static constexpr int kSlots = 5;
  static constexpr int kBackgroundSlot = 4;

  std::array<engine::Ref<engine::Image>, kSlots> PlayerPartList;
  ResourceGroup IconResourceGroup = ResourceGroup::Profile;

  void Initial(const AvatarIconData& iconData);
  void SetImage(std::uint32_t itemId, int id);
  // Draws the part into the slot its item row names (the wardrobe's preview); nothing without a row.
  void SetItem(std::uint32_t itemId);
  std::string GroupName() const { return IconResourceGroup == ResourceGroup::Global ? "global" : "profile"; }

 private:
  void Draw(std::uint32_t itemId, int id, const std::string& group);
  void Clear(int id);

  std::optional<AvatarIconData> mIcon;
};

}  // namespace vh
