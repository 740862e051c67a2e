#pragma once
// The real file system with one fault: the process dies after a number of steps (or halfway
// through a write), or one step fails with an I/O error and does nothing (a failing write puts
// out half its data first, as a full disk does). A dead process does nothing more, except that
// its open files are closed. Installed for a scope with ScopedFileSystem.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/io/PosixFileSystem.h"

namespace vhtest {

enum class FileStep { CreateTemp, Write, FlushSync, Close, Rename, SyncFolder };

class FaultFileSystem final : public engine::files::PosixFileSystem {
 public:
  std::optional<std::size_t> stopAfterSteps;
  bool stopInsideWrite = false;
  std::optional<FileStep> failingStep;
  // Fails the failing step only from its n-th occurrence on (1: the first).
  std::size_t failFromOccurrence = 1;
  // Stops failing after this many failures (none: for ever).
  std::optional<std::size_t> failures;
  std::vector<FileStep> steps;

  int CreateTemp(const std::filesystem::path& path) override;
  bool Write(int handle, std::string_view data) override;
  bool FlushSync(int handle) override;
  bool Close(int handle) override;
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void SyncFolder(const std::filesystem::path& folder) override;
  void Remove(const std::filesystem::path& path) override;

  bool dead() const { return mDead; }
  std::size_t failed() const { return mFailed; }

 private:
  bool Enter(FileStep step);
  bool Fails(FileStep step);

  bool mDead = false;
  std::size_t mFailed = 0;
};

class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(std::shared_ptr<engine::files::IFileSystem> fileSystem);
  ~ScopedFileSystem();
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;
};

}  // namespace vhtest
