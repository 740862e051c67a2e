/*
 * Reads the shared columns through the base class, then the author id, which silently stays 0 when
 * missing or not an integer.
 */
#include "scene/data/ScenePlayerMakerInfo.h"

#include "platform/data/JsonData.h"

namespace vh {

ScenePlayerMakerInfo::ScenePlayerMakerInfo(const engine::JsonData& row) : SceneInfo(row) {
  if (const engine::JsonData* author = row.Find("AuthorName"); author && author->IsInteger()) AuthorName = author->GetInt();
}

}  // namespace vh
