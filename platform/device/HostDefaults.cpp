#include "platform/device/HostDefaults.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine::host {
namespace {

constexpr const char* kProductFolder = "VesperHollow";

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::string DataFolder() {
  namespace fs = std::filesystem;
  std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty()) return (fs::path(xdg) / kProductFolder).string();
  std::string home = Env("HOME");
  if (!home.empty()) return (fs::path(home) / ".local" / "share" / kProductFolder).string();
  return (fs::temp_directory_path() / kProductFolder).string();
}

std::string StreamingFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  fs::path folder = error ? fs::current_path(error) : exe.parent_path();
  return (folder / "StreamingAssets").string();
}

}  // namespace engine::host
