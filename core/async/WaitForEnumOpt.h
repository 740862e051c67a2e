/*
 * Asks a shared operation record at each poll and ends once it reports finished; a null record
 * ends the wait at once.
 */
#pragma once
#include <memory>

#include "core/async/IEnumOpt.h"
#include "platform/loop/WaitObject.h"

namespace vh {

class WaitForEnumOpt final : public engine::WaitObject {
 public:
  explicit WaitForEnumOpt(std::shared_ptr<const IEnumOpt> enumOpt) : mEnumOpt(std::move(enumOpt)) {}
  bool KeepWaiting() override { return mEnumOpt && !mEnumOpt->Finished(); }

 private:
  std::shared_ptr<const IEnumOpt> mEnumOpt;
};

}  // namespace vh
