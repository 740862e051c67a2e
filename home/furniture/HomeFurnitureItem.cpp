/*
 * Fills one list row from an item id and a state, looking up the name's text id in the home
 * manager's table. Each widget reference may be empty and is then skipped.
 */
#include "home/furniture/HomeFurnitureItem.h"

#include "home/scene/HomeManager.h"
#include "home/scene/HomeScene.h"

namespace vh {

void HomeFurnitureItem::Initial(std::uint32_t itemId, int stateId) {
  mItemId = itemId;
  mStateId = stateId;
  const HomeManager* manager = HomeManager::GetSingleton();
  const HomeItemInfo* row = manager ? manager->GetHomeItemInfo(static_cast<int>(itemId)) : nullptr;
  mTextId = row ? row->TextId : 0;
  if (engine::Image* icon = Icon.get()) icon->SetSprite(HomeScene::CreateIconSprite(itemId));
  // The empty test also prevents a modulo by zero; with three colours, state 4 takes colour 1.
  if (engine::Image* image = StateImage.get(); image && !StateColor.empty())
    image->SetColor(StateColor[static_cast<std::size_t>(stateId) % StateColor.size()]);
  if (LanguageTextBox* state = State.get()) state->SetTextId(stateId);
  if (LanguageTextBox* name = ItemName.get()) name->SetTextId(mTextId);
}

}  // namespace vh
