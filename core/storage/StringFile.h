#pragma once
// A plain UTF-8 text file.
#include <string>

#include "core/storage/IDataFile.h"

namespace vh {

class StringFile : public IDataFile<std::string> {
 public:
  std::optional<std::string> Load(const std::filesystem::path& fileName) override;
  bool Save(const std::filesystem::path& fileName, const std::string& data) override;
};

}  // namespace vh
