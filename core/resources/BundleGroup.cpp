/*
 * Checks the name as given, before it is turned into the stored key.
 */
#include "core/resources/BundleGroup.h"

#include "platform/assets/BundleName.h"

namespace vh {

std::optional<std::string> BundleGroupKey(std::string_view groupName) {
  if (!engine::IsSafeBundleName(groupName)) return std::nullopt;
  return engine::BundleFileName(groupName);
}

}  // namespace vh
