#pragma once
// Where the table manager finds its table texts: the "tables" bundle in the game, a fixed set
// of texts in tests and benchmarks.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

class ITableSource {
 public:
  virtual ~ITableSource() = default;
  // Makes the tables readable (loads their bundle) and gives them back.
  virtual void Open() = 0;
  virtual void Close() = 0;
  // The names of the held tables, spelled as stored.
  virtual std::vector<std::string> TableNames() = 0;
  // The text of the table with exactly this name, or nothing. It stays valid until the next
  // read or Close: the manager parses it at once, so a source may read every table into one buffer.
  virtual std::optional<std::string_view> ReadTable(const std::string& name) = 0;
};

}  // namespace vh
