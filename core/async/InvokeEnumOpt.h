#pragma once
#include "core/async/IEnumOpt.h"

namespace vh {

// The pending-operation record the account bridge hands out for each asynchronous step.
class InvokeEnumOpt final : public IEnumOpt {
 public:
  void Clear() {
    mFinished = false;
    mSuccessed = false;
  }
  void SetFinish(bool success) {
    mSuccessed = success;
    mFinished = true;
  }
  bool Finished() const override { return mFinished; }
  bool Successed() const { return mSuccessed; }

 private:
  bool mFinished = false;
  bool mSuccessed = false;
};

}  // namespace vh
