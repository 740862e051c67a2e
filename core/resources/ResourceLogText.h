#pragma once
// Log and error texts that more than one operation of the resource layer uses.
#include <string>

namespace vh {

inline constexpr const char* kAssetBundleAlreadyLoaded = "assetbundle already loaded:";

inline std::string ResNotFoundText(const std::string& resName, const std::string& groupName) {
  return "Res not found. resName:" + resName + " groupName:" + groupName;
}

inline std::string NoBundleText(const std::string& path, const std::string& groupName) {
  return "No exist to assetBundle: " + path + ", groupName:" + groupName;
}

}  // namespace vh
