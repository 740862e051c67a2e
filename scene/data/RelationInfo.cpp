/*
 * Reads one relation row, parsing its sub-scene cell as a comma list, and answers whether an id is
 * among them.
 */
#include "scene/data/RelationInfo.h"

#include <algorithm>

#include "platform/data/JsonData.h"
#include "scene/data/CommaList.h"

namespace vh {

RelationInfo::RelationInfo(const engine::JsonData& row) {
  // A missing column is skipped, leaving the id at 0 or the list empty.
  if (const engine::JsonData* main = row.Find("MainSceneId")) MainSceneId = main->GetInt();
  if (const engine::JsonData* subs = row.Find("SubSceneId")) mSubSceneId = ParseIntList(subs->GetString());
}

bool RelationInfo::FindSubSceneId(int id) const {
  return std::find(mSubSceneId.begin(), mSubSceneId.end(), id) != mSubSceneId.end();
}

}  // namespace vh
