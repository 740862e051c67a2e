#pragma once
// The file operations an atomic write is made of. Tests substitute an implementation to
// simulate a failure (or a crash) at any step.
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine::files {

class IFileSystem {
 public:
  virtual ~IFileSystem() = default;
  // Creates a new file for writing, failing with EEXIST when the name is taken by anything
  // (a file, a folder, a link); a handle, or -1 (errno set).
  virtual int CreateTemp(const std::filesystem::path& path) = 0;
  virtual bool Write(int handle, std::string_view data) = 0;
  virtual bool FlushSync(int handle) = 0;
  virtual bool Close(int handle) = 0;
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual void SyncFolder(const std::filesystem::path& folder) = 0;
  virtual void Remove(const std::filesystem::path& path) = 0;
};

// The implementation WriteAtomic uses; the POSIX one unless replaced. Main thread: a write
// handed to another thread takes the shared one along.
IFileSystem& CurrentFileSystem();
std::shared_ptr<IFileSystem> SharedFileSystem();
// Replaces it (nullptr restores the POSIX one); gives back the one replaced.
std::shared_ptr<IFileSystem> SetFileSystem(std::shared_ptr<IFileSystem> fileSystem);

}  // namespace engine::files
