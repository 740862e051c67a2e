#pragma once
// A value kept in a file of its own.
#include <filesystem>
#include <optional>

namespace vh {

template <class T>
class IDataFile {
 public:
  virtual ~IDataFile() = default;
  // Nothing when the file does not exist or does not read as a T.
  virtual std::optional<T> Load(const std::filesystem::path& fileName) = 0;
  // False when the file could not be written; the previous file then stays whole.
  virtual bool Save(const std::filesystem::path& fileName, const T& data) = 0;
};

}  // namespace vh
