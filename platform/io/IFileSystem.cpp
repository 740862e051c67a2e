/*
 * Holds the one file system shared by atomic writes, created as the POSIX one at first use.
 */
#include "platform/io/IFileSystem.h"

#include "platform/io/PosixFileSystem.h"

namespace engine::files {
namespace {

std::shared_ptr<IFileSystem>& Installed() {
  static std::shared_ptr<IFileSystem> installed = std::make_shared<PosixFileSystem>();
  return installed;
}

}  // namespace

IFileSystem& CurrentFileSystem() { return *Installed(); }

// Shares ownership, so a writer keeps its file system even when another is installed during the
// write.
std::shared_ptr<IFileSystem> SharedFileSystem() { return Installed(); }

std::shared_ptr<IFileSystem> SetFileSystem(std::shared_ptr<IFileSystem> fileSystem) {
  std::shared_ptr<IFileSystem> previous = Installed();
  // The old one was copied out above, which keeps it alive for the caller to restore.
  Installed() = fileSystem ? std::move(fileSystem) : std::make_shared<PosixFileSystem>();
  return previous;
}

}  // namespace engine::files
