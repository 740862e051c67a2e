/*
 * Turns rows of the home tables into scene and item records, column by column. Each record starts
 * with its default values, and a column replaces one only if it is present and of the right type,
 * so a bad row still yields a usable record.
 */
#include "home/scene/HomeItemInfo.h"
#include "home/scene/HomeSceneInfo.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"

namespace vh {
namespace {

// A missing column is accepted silently, while one of the wrong type is logged; both leave the
// field unchanged.
void ReadInt(const engine::JsonData& row, const char* column, int& field) {
  const engine::JsonData* value = row.Find(column);
  if (!value) return;
  if (value->IsInteger()) field = value->GetInt();
  else engine::Debug::LogError(std::string("Home table column ") + column + " is not an integer.");
}

// Follows the same rules as ReadInt, for text columns.
void ReadText(const engine::JsonData& row, const char* column, std::string& field) {
  const engine::JsonData* value = row.Find(column);
  if (!value) return;
  if (value->IsString()) field = value->GetString();
  else engine::Debug::LogError(std::string("Home table column ") + column + " is not a text.");
}

}  // namespace

HomeSceneInfo HomeSceneInfo::FromRow(const engine::JsonData& row) {
  HomeSceneInfo info;
  ReadInt(row, "SceneId", info.SceneId);
  ReadText(row, "ResName", info.ResName);
  ReadText(row, "GroupName", info.GroupName);
  return info;
}

HomeItemInfo HomeItemInfo::FromRow(const engine::JsonData& row) {
  HomeItemInfo info;
  ReadInt(row, "ItemId", info.ItemId);
  ReadText(row, "IconRes", info.IconRes);
  ReadText(row, "SceneRes", info.SceneRes);
  ReadInt(row, "TextId", info.TextId);
  return info;
}

}  // namespace vh
