/*
 * Paints a row of moon pictures for a scene record. The record overload picks count and spacing
 * from the scene's type, then hands level and colour to the painting overload.
 */
#include "selection/widgets/MoonList.h"

#include "platform/object/GameObject.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"

namespace vh {

void MoonList::SetCount(int count) {
  // mCount starts at 5, so a first call with 5 leaves the pictures as they are.
  if (count == mCount) return;
  mCount = count;
  for (std::size_t i = 0; i < Moons.size(); ++i)
    if (engine::Image* moon = Moons[i].get()) moon->gameObject()->SetActive(static_cast<int>(i) < mCount);
}

void MoonList::SetMoon(int level, MoonSceneType colour) {
  const int index = static_cast<int>(colour);
  if (index < 0 || !gameObject()->activeInHierarchy()) return;
  if (MoonColor.empty()) return;
  // A colour past the table takes its last entry. Level 3 lights moons 0 to 2, as moon 3 would
  // need level 4.
  const engine::Color lit = MoonColor[std::min<std::size_t>(static_cast<std::size_t>(index), MoonColor.size() - 1)];
  for (std::size_t i = 0; i < Moons.size(); ++i)
    if (engine::Image* moon = Moons[i].get()) moon->SetColor(level >= static_cast<int>(i) + 1 ? lit : MoonColor[0]);
}

void MoonList::SetMoon(SceneData* record) {
  if (!record || !record->SceneInfo()) {
    SetMoon(0, MoonSceneType::MST_Yellow);
    return;
  }
  const SceneInfo* info = record->SceneInfo().get();
  const int level = record->GetMoonLevel();
  switch (SceneManager::GetSceneType(info)) {
    case SceneInfo::ProtoType::PT_Normal:
      SetCount(5);
      if (MoonGroup) MoonGroup->SetSpacing(FiveSpacing);
      gameObject()->SetActive(true);
      break;
    case SceneInfo::ProtoType::PT_Speaial:
    case SceneInfo::ProtoType::PT_SpecialEndless:
    case SceneInfo::ProtoType::PT_Text:
      SetCount(3);
      if (MoonGroup) MoonGroup->SetSpacing(ThreeSpacing);
      gameObject()->SetActive(true);
      break;
    default:
      gameObject()->SetActive(false);
      break;
  }
  // The painting overload returns on an inactive row, so the activation above has to come first; a
  // hidden row stays unpainted.
  SetMoon(level, SceneManager::GetMoonType(info));
}

}  // namespace vh
