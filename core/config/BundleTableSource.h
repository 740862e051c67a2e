#pragma once
// The tables as text assets of bundle group "tables", through the resource manager.
#include "core/config/ITableSource.h"

namespace vh {

class BundleTableSource final : public ITableSource {
 public:
  static constexpr const char* kGroupName = "tables";

  void Open() override;
  void Close() override;
  std::vector<std::string> TableNames() override;
  std::optional<std::string_view> ReadTable(const std::string& name) override;

 private:
  // Every table is inflated into this one buffer: a fresh one per table, freed after its
  // parse, cost more than the inflating itself (allocation, zeroing, cold cache lines).
  std::string mText;
};

}  // namespace vh
