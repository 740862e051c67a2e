#pragma once
#include <functional>

#include "platform/object/Component.h"

namespace vh {

// Base of the two start-up procedures.
class ProcedureBase : public engine::Component {
 public:
  std::function<void()> OnInitialFinished;

  virtual void Initial() = 0;
  virtual void Do() = 0;
};

}  // namespace vh
