/*
 * Hands its object to the engine's DontDestroyOnLoad once it starts.
 */
#include "ui/effects/DontDestroyObject.h"

#include "platform/object/World.h"

namespace vh {

void DontDestroyObject::Start() { engine::DontDestroyOnLoad(gameObject()); }

}  // namespace vh
