/*
 * Copies the avatar rows out of the bag, groups them by SubType and shows one group at a time as
 * entries under Grid. Initial has to run first, since it fills the groups, binds the handlers and
 * shows the starting type. After that a type button changes mCurrentPartType and SetShowPart
 * rebuilds the list. SetShowPart also records in mUseScrollModifier how the list was built, and
 * OnItemDataChange reads that flag to choose how to refresh it.
 */
#include "player/wardrobe/ProfileAvatarNode.h"

#include <any>

#include "platform/object/World.h"
#include "player/data/BagManager.h"
#include "player/wardrobe/ProfileAvatarItem.h"
#include "ui/windows/WindowBase.h"

namespace vh {

void ProfileAvatarNode::Initial(WindowBase*) {
  mItemList.clear();
  mItemListBySubType.clear();
  if (const BagManager* bag = BagManager::GetSingleton())
    if (const auto* rows = bag->GetItemListByType(ItemType::Avatar))
      for (const BagTemplateItem* row : *rows) mItemList.push_back(*row);
  // Only a SubType that occurs in the rows gets a key, so GetItemListBySubType returns null for
  // the others.
  for (const BagTemplateItem& row : mItemList) mItemListBySubType[row.SubType].push_back(row);
  for (std::size_t k = 0; k < IconButton.size(); ++k) {
    DynamicEventGameObject* button = IconButton[k].get();
    if (!button) continue;
    // Button 0 stores 1, button 1 stores 2. The value has to be stored as an int, because the
    // click handler reads it back with any_cast<int>.
    button->UserData = static_cast<int>(k) + 1;
    button->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &ProfileAvatarNode::ProfileAvatarNode_Click));
  }
  if (ScrollRectLoopModifier* modifier = ScrollModifier.get()) {
    modifier->ChildChange.Add(
        ScrollRectLoopModifier::OnChildChangeHandler::Bind(this, &ProfileAvatarNode::ScrollModifier_ChildChange));
    modifier->ChildRefresh.Add(
        ScrollRectLoopModifier::OnChildRefreshHandler::Bind(this, &ProfileAvatarNode::ScrollModifier_ChildRefresh));
  }
  SetShowPart(mCurrentPartType);
}

void ProfileAvatarNode::ProfileAvatarNode_Click(engine::PointerEventData& eventData) {
  engine::GameObject* pressed = eventData.pointerPress.get();
  auto* button = pressed ? pressed->GetComponent<DynamicEventGameObject>() : nullptr;
  // The pointer form of any_cast gives null instead of throwing when UserData is empty or holds
  // another type, and such a press is ignored.
  const int* type = button ? std::any_cast<int>(&button->UserData) : nullptr;
  if (!type || *type == mCurrentPartType) return;
  mCurrentPartType = *type;
  SetShowPart(mCurrentPartType);
}

// The part shown comes from mCurrentPartType, not from the argument, so a caller sets that member
// first.
void ProfileAvatarNode::SetShowPart(int) {
  mProfileAvatarItems.clear();
  if (engine::GameObject* grid = Grid.get())
    for (const auto& child : grid->children()) engine::Destroy(child.get());
  const std::vector<BagTemplateItem>* rows = GetItemListBySubType(mCurrentPartType);
  if (!rows || rows->empty()) return;
  const int count = static_cast<int>(rows->size());
  // With the default 50 and 8, a type of 50 rows gets 50 entries, while one of 51 rows gets 8
  // recycled ones.
  if (count > ScrollModifierThreshold) {
    mUseScrollModifier = true;
    auto entries = std::make_shared<std::vector<engine::Ref<engine::RectTransform>>>();
    for (int i = 0; i < ScrollModifierItemCount && i < count; ++i)
      if (ProfileAvatarItem* entry = MakeEntry((*rows)[static_cast<std::size_t>(i)]))
        entries->emplace_back(static_cast<engine::RectTransform*>(entry->transform()));
    // The list receives the full row count, not the number of entries, because ids up to count - 1
    // are mapped to rows in ScrollModifier_ChildChange.
    if (ScrollRectLoopModifier* modifier = ScrollModifier.get())
      modifier->Init(true, std::move(entries), count, kItemSpacing, kScrollThreshold);
    return;
  }
  mUseScrollModifier = false;
  if (ScrollRectLoopModifier* modifier = ScrollModifier.get()) modifier->Release();
  for (const BagTemplateItem& row : *rows)
    if (ProfileAvatarItem* entry = MakeEntry(row)) mProfileAvatarItems.emplace_back(entry);
}

// Returns null when the template can't be created or has no ProfileAvatarItem, and callers skip
// that row. The handlers are bound after SetData, so nothing raised during the first fill reaches
// this node.
ProfileAvatarItem* ProfileAvatarNode::MakeEntry(const BagTemplateItem& row) {
  engine::GameObject* object = WindowBase::CreateUI(kItemTemplate, Grid.get(), kBundleGroup);
  auto* entry = object ? object->GetComponent<ProfileAvatarItem>() : nullptr;
  if (!entry) return nullptr;
  entry->Initial();
  entry->SetData(row);
  entry->DataChange.Add(engine::Callback<void(ProfileAvatarItem*)>::Bind(this, &ProfileAvatarNode::OnItemDataChange));
  entry->DataPreView.Add(engine::Callback<void(ProfileAvatarItem*, bool)>::Bind(this, &ProfileAvatarNode::OnItemDataPreView));
  return entry;
}

// Uses find because operator[] would add an empty group for an unknown type. The pointer leads
// into the map and is good until Initial clears it.
const std::vector<BagTemplateItem>* ProfileAvatarNode::GetItemListBySubType(int type) const {
  const auto found = mItemListBySubType.find(type);
  return found == mItemListBySubType.end() ? nullptr : &found->second;
}

// Gives a recycled entry the row at index id of the current type. The entry keeps the handlers
// bound in MakeEntry, so only its data changes.
void ProfileAvatarNode::ScrollModifier_ChildChange(int id, engine::Transform* entry) {
  const std::vector<BagTemplateItem>* rows = GetItemListBySubType(mCurrentPartType);
  auto* item = entry ? entry->gameObject()->GetComponent<ProfileAvatarItem>() : nullptr;
  if (!rows || !item || id < 0 || id >= static_cast<int>(rows->size())) return;
  item->SetData((*rows)[static_cast<std::size_t>(id)]);
}

void ProfileAvatarNode::ScrollModifier_ChildRefresh(const ScrollRectLoopModifier::ItemList& entries) {
  if (!entries) return;
  for (const auto& entry : *entries)
    if (engine::RectTransform* rect = entry.get())
      if (auto* item = rect->gameObject()->GetComponent<ProfileAvatarItem>()) item->Refresh();
}

// One changed item refreshes the whole list, not just itself, before the change is passed on to
// this node's own listeners.
void ProfileAvatarNode::OnItemDataChange(ProfileAvatarItem* item) {
  if (mUseScrollModifier) {
    if (ScrollRectLoopModifier* modifier = ScrollModifier.get()) modifier->Refresh();
  } else {
    for (const auto& entry : mProfileAvatarItems)
      if (ProfileAvatarItem* shown = entry.get()) shown->Refresh();
  }
  DataChange.Invoke(item);
}

}  // namespace vh
