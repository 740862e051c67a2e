#pragma once
// Watches a data folder for the player save being written: a temporary file created beside the
// save (a write begun) and a file renamed onto "<name>.dat" (a save committed).
#include <filesystem>
#include <optional>

namespace vhtest {

class SaveWatch {
 public:
  enum class Event { WriteBegun, Committed };

  explicit SaveWatch(const std::filesystem::path& folder);
  ~SaveWatch();
  SaveWatch(const SaveWatch&) = delete;
  SaveWatch& operator=(const SaveWatch&) = delete;

  bool watching() const { return mWatch >= 0; }
  // The next event, waiting at most `milliseconds`; nothing when none came.
  std::optional<Event> Next(int milliseconds);

 private:
  int mFd = -1;
  int mWatch = -1;
  alignas(8) char mBuffer[8192];
  std::size_t mFilled = 0;
  std::size_t mRead = 0;
};

}  // namespace vhtest
