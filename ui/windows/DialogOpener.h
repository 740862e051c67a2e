#pragma once
// Opens a shared dialog of UI group "global" on the active or the Top stack.
#include <string>

#include "platform/object/GameObject.h"
#include "ui/windows/WindowParams.h"

namespace vh {

enum class DialogLayer { Active, Top };

// The dialog's object, or null when there is no such stack or the dialog did not open.
engine::GameObject* OpenDialog(DialogLayer layer, const std::string& windowName, const WindowParams& params);

}  // namespace vh
