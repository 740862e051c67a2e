#pragma once
// Base of the found conditions: remembers whether it was met and whom to tell.
#include <string>

#include "platform/object/Component.h"
#include "scene/actor/IFound.h"

namespace vh {

class FoundBase : public engine::Component, public IFound {
 public:
  std::string GUID;

  bool IsFound() const override { return mIsFound; }
  void SetFoundFunc(FoundFunc func) override { mFoundFunc = std::move(func); }
  virtual std::string Description() const { return {}; }
  // Met without telling anyone (the record already knows).
  void SetFound() override { mIsFound = true; }
  // One hit meets the base condition.
  virtual bool Hit();

 protected:
  FoundFunc mFoundFunc;
  bool mIsFound = false;
};

}  // namespace vh
