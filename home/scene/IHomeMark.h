#pragma once
// The contract between a home block and each mark under it (furniture place, ghost, tree).
#include <string>

namespace vh {

class HomeBlock;
class HomeMarkData;

enum class HomeMarkType : int { Place = 0, Ghost = 1, Tree = 2 };

class IHomeMark {
 public:
  virtual ~IHomeMark() = default;

  // Once, when the block is initialised.
  virtual void Initial(HomeBlock* block) = 0;
  // The block is released: the mark destroys its floating windows.
  virtual void Release() = 0;
  // At every refresh of the unlocked block, with the mark's record or null.
  virtual void SetActive(HomeMarkData* data) = 0;
  // The object name, the mark's key in the block's record.
  virtual std::string GetName() const = 0;
  virtual HomeMarkType GetMarkType() const = 0;
  virtual void HomeShow() = 0;
  virtual void HomeHide() = 0;
};

}  // namespace vh
