/*
 * Fills one entry of the variant choice from its item id; an id without a row gets text id 0,
 * which the window's bubble then uses too.
 */
#include "home/scene/HomeSelectItem.h"

#include "home/scene/HomeManager.h"
#include "home/scene/HomeScene.h"

namespace vh {

void HomeSelectItem::Initial(std::uint32_t itemId) {
  mItemId = itemId;
  const HomeManager* manager = HomeManager::GetSingleton();
  const HomeItemInfo* row = manager ? manager->GetHomeItemInfo(static_cast<int>(itemId)) : nullptr;
  mTextId = row ? row->TextId : 0;
  if (LanguageTextBox* name = ItemName.get()) name->SetTextId(mTextId);
  if (engine::Image* icon = Icon.get()) icon->SetSprite(HomeScene::CreateIconSprite(itemId));
}

// The flag is kept even when the template has no mark object.
void HomeSelectItem::SetSelected(bool selected) {
  mSelected = selected;
  if (engine::GameObject* mark = Selected.get()) mark->SetActive(selected);
}

}  // namespace vh
