/*
 * Serves table texts from a map by exact name and tallies calls in a struct owned by the test, so
 * the counts stay readable after the manager has taken over the source.
 */
#pragma once
// Table texts held in memory, counting the reads the manager makes.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/ITableSource.h"

namespace vhtest {

class FakeTableSource final : public vh::ITableSource {
 public:
  struct Counts {
    int opens = 0;
    int closes = 0;
    int reads = 0;
  };

  FakeTableSource(std::map<std::string, std::string> tables, Counts& counts)
      : mTables(std::move(tables)), mCounts(counts) {}

  void Open() override { ++mCounts.opens; }
  void Close() override { ++mCounts.closes; }
  std::vector<std::string> TableNames() override {
    std::vector<std::string> names;
    for (const auto& [name, text] : mTables) names.push_back(name);
    return names;
  }
  std::optional<std::string_view> ReadTable(const std::string& name) override {
    ++mCounts.reads;
    auto found = mTables.find(name);
    if (found == mTables.end()) return std::nullopt;
    // The view points into mTables, so it is valid only while this source lives.
    return found->second;
  }

 private:
  std::map<std::string, std::string> mTables;
  // A reference: the test's Counts must outlive the calls.
  Counts& mCounts;
};

}  // namespace vhtest
