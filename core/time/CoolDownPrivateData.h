#pragma once
// A cool-down whose last hit only its holder knows.
#include "core/time/ICoolDown.h"

namespace vh {

class CoolDownPrivateData final : public ICoolDown {
 public:
  CoolDownPrivateData(float coolDown, float preTime) : mCoolDown(coolDown), mPreTime(preTime) {}

  bool Hit() override;
  void Clear() override { mPreTime = 0.0f; }

 private:
  float mCoolDown;
  float mPreTime;
};

}  // namespace vh
