#include "core/script/bindings/GameBindings.h"

namespace vh {

void OpenGameBindings(engine::LuaDomain& domain) {
  OpenScriptManagerBinding(domain);
  OpenWindowBinding(domain);
}

}  // namespace vh
