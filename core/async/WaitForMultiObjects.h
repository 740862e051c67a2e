#pragma once
// Any or all of several waits, asked in order and only while the combined answer is open.
#include <memory>
#include <vector>

#include "platform/loop/WaitObject.h"

namespace vh {

class WaitForMultiObjects final : public engine::WaitObject {
 public:
  enum class WaitForType : int { WaitForAny = 0, WaitForAll = 1 };
  // The answer of every polled phase: Continue = done, Wait = ask again next frame.
  enum class WaitReturn : int { Continue = 0, Wait = 1 };

  using Members = std::vector<std::shared_ptr<engine::WaitObject>>;

  WaitForMultiObjects(WaitForType comboType, Members objects)
      : mWaitObject(std::move(objects)), mComboType(comboType) {}

  bool KeepWaiting() override;

 private:
  Members mWaitObject;
  WaitForType mComboType;
};

}  // namespace vh
