#pragma once
// Hands out the parsed data tables, each parsed once and kept for the run.
//
// Table names are matched ignoring ASCII case, always: a request finds the held table whose
// name equals it case-insensitively, and the parsed tree is kept under the lower-cased name.
// So "table" and "Table" answer the same tree whichever is asked first.
#include <memory>
#include <string>
#include <unordered_map>

#include "core/config/ITableSource.h"
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "platform/data/JsonData.h"

namespace vh {

class TableManager : public Singleton<TableManager>, public IManagerBase {
 public:
  // Reads the tables of the "tables" bundle.
  TableManager();
  explicit TableManager(std::unique_ptr<ITableSource> source);
  ~TableManager() override;

  void Initial() override;
  void Release() override;

  // The parsed table, or null when no table has that name or its text is not JSON.
  engine::JsonData* GetTable(const std::string& tableName);
  // The member sheetName of the table, or null.
  engine::JsonData* GetSheet(const std::string& tableName, const std::string& sheetName);

 private:
  std::unique_ptr<ITableSource> mSource;
  std::unordered_map<std::string, std::unique_ptr<engine::JsonData>> mTableMap;
};

}  // namespace vh
