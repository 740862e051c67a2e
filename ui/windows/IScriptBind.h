#pragma once
// What WindowBase::CreateScriptUI needs of an object that carries script logic: the script
// host's binding component implements it and receives the parameter array.
#include "ui/windows/WindowParams.h"

namespace vh {

class IScriptBind {
 public:
  virtual ~IScriptBind() = default;
  virtual void OnCreated(const WindowParams& params) = 0;
};

}  // namespace vh
