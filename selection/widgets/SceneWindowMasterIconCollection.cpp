/*
 * Turns a number of points into a row of filled icons. SetPoint first has RefreshMasterValue find
 * the level and the thresholds around it, then SetMasterPoint paints from those fields, so the
 * order matters. An animated change takes the same path: the tween's factor reaches OnFactor,
 * which calls SetPoint with a value in between.
 */
#include "selection/widgets/SceneWindowMasterIconCollection.h"

#include <string>

#include "core/config/TableManager.h"
#include "platform/data/JsonData.h"

namespace vh {

void SceneWindowMasterIconCollection::Awake() {
  if (TweenFactor)
    TweenFactor->onFactorUpdate.Add(engine::Callback<void(float)>::Bind(this, &SceneWindowMasterIconCollection::OnFactor));
}

// Gives 0 when the sheet, row or number is missing; a point of 0 or more passes such a level.
int SceneWindowMasterIconCollection::Threshold(int row) {
  TableManager* tables = TableManager::GetSingleton();
  const engine::JsonData* sheet = tables ? tables->GetSheet("Table", "Master") : nullptr;
  const engine::JsonData* line = sheet && sheet->IsObject() ? sheet->Find(std::to_string(row)) : nullptr;
  const engine::JsonData* point = line ? line->Find("Point") : nullptr;
  return point && point->IsInteger() ? point->GetInt() : 0;
}

void SceneWindowMasterIconCollection::SetPoint(int point) {
  RefreshMasterValue(point);
  SetMasterPoint(point);
}

// With thresholds 10, 30 and 60, 45 points pass two levels and stop at index 2 with mPrePoint 30
// and mLevelPoint 60; SetMasterPoint then fills (45 - 30) / 30 = 0.5.
void SceneWindowMasterIconCollection::RefreshMasterValue(int point) {
  mPrePoint = 0;
  for (std::size_t i = 0; i < MasterIcons.size(); ++i) {
    const int threshold = Threshold(static_cast<int>(i) + 1);
    mLevelPoint = threshold;
    mLevel = static_cast<int>(i);
    if (point < threshold) break;
    mPrePoint = threshold;
  }
}

void SceneWindowMasterIconCollection::SetMasterPoint(int point) {
  for (std::size_t i = 0; i < MasterIcons.size(); ++i) {
    SceneWindowMasterIcon* icon = MasterIcons[i].get();
    if (!icon) continue;
    const int index = static_cast<int>(i);
    if (index < mLevel) {
      icon->SetValue(1.0f);
      icon->SetState(false, kSizeTime);
    } else if (index > mLevel) {
      icon->SetValue(0.0f);
      icon->SetState(false, kSizeTime);
    } else {
      icon->SetState(true, kSizeTime);
      // At or past the last threshold (and over a span of nothing) the icon is full.
      const int span = mLevelPoint - mPrePoint;
      icon->SetValue(point >= mLevelPoint || span <= 0 ? 1.0f : static_cast<float>(point - mPrePoint) / span);
    }
  }
}

void SceneWindowMasterIconCollection::SetMasterPointAni(int from, int to, float time) {
  SetPoint(from);
  mFactorFrom = from;
  mFactorPoint = to - from;
  if (!TweenFactor) {
    SetPoint(to);
    return;
  }
  TweenFactor->duration = time;
  TweenFactor->ResetToBeginning();
  TweenFactor->PlayForward();
}

// The cast cuts off the fraction: from 20 to 25, a factor of 0.5 gives 20 + 2 = 22.
void SceneWindowMasterIconCollection::OnFactor(float v) { SetPoint(mFactorFrom + static_cast<int>(mFactorPoint * v)); }

float SceneWindowMasterIconCollection::Percent() const {
  const auto index = static_cast<std::size_t>(mLevel);
  return index < MasterIcons.size() && MasterIcons[index] ? MasterIcons[index]->Value() : 0.0f;
}

}  // namespace vh
