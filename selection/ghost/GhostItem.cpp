/*
 * Fills one gallery cell from its icon name and quality, and switches it to the found look when
 * asked or when the ghost is already found.
 */
#include "selection/ghost/GhostItem.h"

#include "selection/ghost/GhostManager.h"
#include "ui/screen/UIUtility.h"

namespace vh {

void GhostItem::Initial(const std::string& iconName, std::int32_t quality, std::int32_t index, bool found) {
  mIndex = index;
  mQuality = quality;
  if (GhostIcon) GhostIcon->SetSprite(UIUtility::CreateSpriteByRawGroup(iconName, GhostManager::AssetsGroupName));
  if (GhostIconLv) {
    if (quality >= 0 && static_cast<std::size_t>(quality) < IconColor.size()) GhostIconLv->SetColor(IconColor[quality]);
    GhostIconLv->gameObject()->SetActive(quality == 2);
  }
  if (found) Refresh();
}

void GhostItem::Refresh() {
  mIsFound = true;
  // Quality 2 turns on FoundBg[1], while quality 0 gives -1, which the range test below rejects,
  // so no background shows.
  const std::int32_t background = mQuality - 1;
  if (background >= 0 && static_cast<std::size_t>(background) < FoundBg.size())
    if (engine::GameObject* bg = FoundBg[background].get()) bg->SetActive(true);
  if (GhostIcon) GhostIcon->SetColor(engine::Color::white());
}

}  // namespace vh
