/*
 * Raises the release event, skipping the call when no handler is registered.
 */
#include "core/resources/ResourceController.h"

namespace vh {

void ResourceController::ReleaseResource() {
  if (!Release.empty()) Release.Invoke();
}

}  // namespace vh
