#pragma once
// Table texts held in memory for the table manager: the tables a suite builds in code.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ITableSource.h"

namespace vhtest {

class MemoryTableSource final : public vh::ITableSource {
 public:
  explicit MemoryTableSource(std::map<std::string, std::string> tables) : mTables(std::move(tables)) {}

  void Open() override {}
  void Close() override {}
  std::vector<std::string> TableNames() override {
    std::vector<std::string> names;
    for (const auto& [name, text] : mTables) names.push_back(name);
    return names;
  }
  std::optional<std::string_view> ReadTable(const std::string& name) override {
    auto found = mTables.find(name);
    return found == mTables.end() ? std::nullopt : std::optional<std::string_view>(found->second);
  }

 private:
  std::map<std::string, std::string> mTables;
};

}  // namespace vhtest
