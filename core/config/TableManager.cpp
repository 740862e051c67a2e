/*
 * Finds a table by name, parses it on first request and keeps the tree in mTableMap under the
 * lower-cased name, from where GetSheet picks one member. Initial has to open the source before an
 * uncached table is asked for. The returned pointers belong to the manager.
 */
#include "core/config/TableManager.h"

#include <optional>

#include "core/config/BundleTableSource.h"
#include "core/config/TableName.h"
#include "platform/log/Debug.h"

namespace vh {

TableManager::TableManager() : TableManager(std::make_unique<BundleTableSource>()) {}

TableManager::TableManager(std::unique_ptr<ITableSource> source) : mSource(std::move(source)) {}

TableManager::~TableManager() = default;

void TableManager::Initial() { mSource->Open(); }

void TableManager::Release() { mSource->Close(); }

engine::JsonData* TableManager::GetTable(const std::string& tableName) {
  const std::string key = LowerTableName(tableName);
  // Only parsed tables are cached; an absent or broken one is searched for again at each request.
  if (auto cached = mTableMap.find(key); cached != mTableMap.end()) return cached->second.get();

  const std::optional<std::string> storedName = FindTableName(mSource->TableNames(), tableName);
  if (!storedName) return nullptr;
  const std::optional<std::string_view> text = mSource->ReadTable(*storedName);
  if (!text) return nullptr;

  engine::JsonResult<engine::JsonData> parsed = engine::JsonData::Parse(*text);
  if (!parsed.Ok()) {
    engine::Debug::LogError("Table " + *storedName + " is not valid JSON: " + parsed.error);
    return nullptr;
  }
  // The map holds unique_ptrs, so a tree keeps its address, and earlier pointers stay valid, when
  // the map grows.
  auto& slot = mTableMap[key];
  slot = std::make_unique<engine::JsonData>(std::move(*parsed.value));
  return slot.get();
}

engine::JsonData* TableManager::GetSheet(const std::string& tableName, const std::string& sheetName) {
  engine::JsonData* table = GetTable(tableName);
  if (!table) return nullptr;
  engine::JsonData* sheet = table->IsObject() ? table->Find(sheetName) : nullptr;
  if (!sheet) engine::Debug::LogWarning("Table " + tableName + " has no sheet " + sheetName);
  return sheet;
}

}  // namespace vh
