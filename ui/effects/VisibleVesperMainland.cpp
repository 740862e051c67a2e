/*
 * Makes its object inactive in Awake, with no condition attached.
 */
#include "ui/effects/VisibleVesperMainland.h"

#include "platform/object/GameObject.h"

namespace vh {

void VisibleVesperMainland::Awake() { gameObject()->SetActive(false); }

}  // namespace vh
