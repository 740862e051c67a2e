#pragma once
// The furniture list, opened from the selector's player panel: one row per furniture place of
// the current home scene, sorted by item id.
#include <vector>

#include "home/furniture/HomeFurnitureItem.h"
#include "home/scene/HomeMark.h"
#include "platform/object/Ref.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class HomeFurnitureWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "HomeFurnitureWindow";
  static constexpr const char* kUIGroup = "Home";

  engine::Ref<engine::GameObject> Grid;
  engine::Ref<engine::GameObject> CloseButton;

  bool OnCreated(const WindowParams& param) override;
  void OnClose();

  const std::vector<engine::Ref<HomeMark>>& HomeMarkGroup() const { return mHomeMarkGroup; }
  // The rows in their sorted order.
  const std::vector<engine::Ref<HomeFurnitureItem>>& Items() const { return mItems; }

 private:
  std::vector<engine::Ref<HomeMark>> mHomeMarkGroup;
  std::vector<engine::Ref<HomeFurnitureItem>> mItems;
};

}  // namespace vh
