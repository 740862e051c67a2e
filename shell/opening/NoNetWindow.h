#pragma once
// The no-network notice: a window with the default behaviour only; nothing opens it.
#include "ui/windows/WindowBase.h"

namespace vh {

class NoNetWindow : public WindowBase {};

}  // namespace vh
