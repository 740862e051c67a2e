/*
 * Makes its object active in Awake, with no condition attached.
 */
#include "ui/effects/VisibleVesperGlobal.h"

#include "platform/object/GameObject.h"

namespace vh {

void VisibleVesperGlobal::Awake() { gameObject()->SetActive(true); }

}  // namespace vh
