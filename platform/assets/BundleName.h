#pragma once
// Bundle group names become file names, so only plain names are accepted.
#include <string>
#include <string_view>

namespace engine {

// True for a non-empty name of letters, digits, '_', '-' and '.', other than "." and with no
// ".." in it. Any other name is refused with an error line naming it.
bool IsSafeBundleName(std::string_view name);

// The file name a group's bundle is stored under: the group name in lower case.
std::string BundleFileName(std::string_view group);

}  // namespace engine
