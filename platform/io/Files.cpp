#include "platform/io/Files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/io/IFileSystem.h"
#include "platform/log/Debug.h"

namespace engine::files {
namespace {

void LogIoError(std::string_view what, const std::filesystem::path& path) {
  Debug::LogError(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

}  // namespace

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) {
    LogIoError("Failed to read", path);
    return std::nullopt;
  }
  return std::move(out).str();
}

bool WriteAtomic(const std::filesystem::path& path, std::string_view data) {
  IFileSystem& fs = CurrentFileSystem();
  std::filesystem::path temp = path;
  temp += ".tmp";
  int fd = fs.CreateTemp(temp);
  if (fd < 0) {
    LogIoError("Failed to create", temp);
    return false;
  }
  bool ok = fs.Write(fd, data) && fs.FlushSync(fd);
  if (!ok) LogIoError("Failed to write", temp);
  if (!fs.Close(fd) && ok) {
    LogIoError("Failed to close", temp);
    ok = false;
  }
  if (ok && !fs.Rename(temp, path)) {
    LogIoError("Failed to replace", path);
    ok = false;
  }
  if (!ok) {
    fs.Remove(temp);
    return false;
  }
  fs.SyncFolder(path.parent_path());
  return true;
}

}  // namespace engine::files
