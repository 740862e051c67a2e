#pragma once
// The wardrobe page: one button per avatar part type and the list of that type's parts. A type
// with more rows than ScrollModifierThreshold is shown through ScrollModifierItemCount entries
// that the recycling list hands from row to row; a smaller one gets an entry per row.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Delegate.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "player/data/BagTemplateItem.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/views/ScrollRectLoopModifier.h"

namespace vh {

class ProfileAvatarItem;
class WindowBase;

class ProfileAvatarNode : public engine::Component {
 public:
  static constexpr const char* kItemTemplate = "AvatarItem";
  static constexpr const char* kBundleGroup = "ui_profile";
  static constexpr float kItemSpacing = 20;
  static constexpr float kScrollThreshold = 100;

  engine::Delegate<void(ProfileAvatarItem*)> DataChange;
  engine::Delegate<void(ProfileAvatarItem*, bool)> DataPreView;

  // In part type order: button k shows type k + 1.
  std::vector<engine::Ref<DynamicEventGameObject>> IconButton;
  engine::Ref<engine::GameObject> Grid;
  engine::Ref<ScrollRectLoopModifier> ScrollModifier;
  int ScrollModifierThreshold = 50;
  int ScrollModifierItemCount = 8;

  void Initial(WindowBase* winBase);
  void ProfileAvatarNode_Click(engine::PointerEventData& eventData);
  void SetShowPart(int part);
  // Null for a type without rows.
  const std::vector<BagTemplateItem>* GetItemListBySubType(int type) const;
  void ScrollModifier_ChildChange(int id, engine::Transform* entry);
  void ScrollModifier_ChildRefresh(const ScrollRectLoopModifier::ItemList& entries);
  void OnItemDataChange(ProfileAvatarItem* item);
  void OnItemDataPreView(ProfileAvatarItem* item, bool show) { DataPreView.Invoke(item, show); }

  int CurrentPartType() const { return mCurrentPartType; }
  bool UseScrollModifier() const { return mUseScrollModifier; }

 private:
  ProfileAvatarItem* MakeEntry(const BagTemplateItem& row);

  bool mUseScrollModifier = false;
  std::vector<engine::Ref<ProfileAvatarItem>> mProfileAvatarItems;
  // Copies of the rows, so that nothing here points into the item sheet.
  std::vector<BagTemplateItem> mItemList;
  std::map<int, std::vector<BagTemplateItem>> mItemListBySubType;
  int mCurrentPartType = 1;
};

}  // namespace vh
