#pragma once
// One crash-safe replacement of a file, written in as many pieces as the caller likes: the
// bytes go to a temporary file of a fresh unique name beside the target (created exclusively,
// never through a link), which replaces the target only on Commit. Dropped uncommitted, the
// temporary file is removed and the target stays as it was. Every failure is logged, or kept
// for the caller to tell when the writer runs off the main thread.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/IFileSystem.h"

namespace engine::files {

class AtomicFileWriter {
 public:
  // Steps on CurrentFileSystem(), failures logged.
  explicit AtomicFileWriter(std::filesystem::path target);
  // Steps on the given file system, failures only kept in error(): for a write on another thread.
  AtomicFileWriter(std::filesystem::path target, std::shared_ptr<IFileSystem> fileSystem);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Creates the temporary file; false when the target is a symbolic link or nothing could be created.
  [[nodiscard]] bool Begin();
  [[nodiscard]] bool Write(std::string_view data);
  // Syncs, closes and renames the temporary file over the target, then syncs the folder.
  [[nodiscard]] bool Commit();

  const std::filesystem::path& target() const { return mTarget; }
  IFileSystem& fileSystem() const { return *mFileSystem; }
  // Why the last step failed; empty while none did.
  const std::string& error() const { return mError; }

  // Removes what writers of the target left behind when the process died mid-write: files
  // beside it of the temporary name pattern only. The names removed.
  static std::vector<std::filesystem::path> RemoveStrayTemporaries(const std::filesystem::path& target);

 private:
  void Abandon();
  void Fail(std::string message);

  std::filesystem::path mTarget;
  std::shared_ptr<IFileSystem> mFileSystem;
  bool mLogs;
  std::string mError;
  std::filesystem::path mTemp;
  int mHandle = -1;
  bool mFailed = false;
};

}  // namespace engine::files
