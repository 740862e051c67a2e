/*
 * Carries out the steps of an atomic write with direct POSIX calls, leaving errno from the failed
 * call for the caller's message.
 */
#include "platform/io/PosixFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine::files {

int PosixFileSystem::CreateTemp(const std::filesystem::path& path) {
  // O_EXCL makes creation fail with EEXIST when the name is taken, which the writer answers with a
  // new name.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

bool PosixFileSystem::Write(int handle, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(handle, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may accept only part of the data: if 4096 of 10000 bytes go out, the loop continues
    // with the remaining 5904.
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool PosixFileSystem::FlushSync(int handle) { return ::fsync(handle) == 0; }

bool PosixFileSystem::Close(int handle) { return ::close(handle) == 0; }

bool PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

void PosixFileSystem::SyncFolder(const std::filesystem::path& folder) {
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

void PosixFileSystem::Remove(const std::filesystem::path& path) { ::unlink(path.c_str()); }

}  // namespace engine::files
