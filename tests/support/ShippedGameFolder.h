#pragma once
// A fresh folder for the game as it ships: "<temp>/<name>_<pid>" holding an empty "data"
// folder (the persistent data) and a copy of the packed content as "streaming", both set as
// the application's paths, on a device reset to its defaults. Header only.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/device/Application.h"
#include "platform/device/Device.h"

namespace vhtest {

// The folder's root; the caller removes it when done.
inline std::filesystem::path MakeShippedGameFolder(const std::string& name, const std::filesystem::path& packedContent) {
  namespace fs = std::filesystem;
  engine::Device::Current().Reset();
  const fs::path root = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "data");
  fs::copy(packedContent, root / "streaming", fs::copy_options::recursive);
  engine::Application::SetPersistentDataPath((root / "data").string());
  engine::Application::SetStreamingAssetsPath((root / "streaming").string());
  return root;
}

}  // namespace vhtest
