#pragma once
// Where the application's read-only data lives on the running platform.
#include <string>

namespace vh {

class PlatformUtility {
 public:
  // The application data path with the platform's own suffix.
  static std::string GetStreamingAssets();
};

}  // namespace vh
