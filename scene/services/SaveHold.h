#pragma once
// A hold on the current player's saves: while one lives, the save file is not written and the
// record's marks stay, so the first save after the last hold goes writes everything. Move-only;
// it lets go when destroyed. It keeps the player's count weakly, so letting go after the player
// (or its account) went changes nothing.
#include <memory>

namespace vh {

class SaveHold {
 public:
  // Holds nothing.
  SaveHold() = default;
  // One more hold on the count.
  explicit SaveHold(const std::shared_ptr<int>& count);
  SaveHold(SaveHold&& other) noexcept;
  SaveHold& operator=(SaveHold&& other) noexcept;
  SaveHold(const SaveHold&) = delete;
  SaveHold& operator=(const SaveHold&) = delete;
  ~SaveHold();

  void Release();

 private:
  std::weak_ptr<int> mCount;
};

}  // namespace vh
