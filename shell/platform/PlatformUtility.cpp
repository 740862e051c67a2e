#include "shell/platform/PlatformUtility.h"

#include "platform/device/Application.h"

namespace vh {

// The engine already keeps the read-only folder per platform.
std::string PlatformUtility::GetStreamingAssets() { return engine::Application::streamingAssetsPath(); }

}  // namespace vh
