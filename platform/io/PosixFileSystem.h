/*
 * Declares the IFileSystem implementation that works on the real disk. It has no fields: an open
 * file is known only by the descriptor that CreateTemp returns and the caller passes back.
 */
#pragma once
// The real file system behind atomic writes.
#include "platform/io/IFileSystem.h"

namespace engine::files {

class PosixFileSystem : public IFileSystem {
 public:
  int CreateTemp(const std::filesystem::path& path) override;
  bool Write(int handle, std::string_view data) override;
  bool FlushSync(int handle) override;
  bool Close(int handle) override;
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void SyncFolder(const std::filesystem::path& folder) override;
  void Remove(const std::filesystem::path& path) override;
};

}  // namespace engine::files
