#pragma once
// One crash-safe replacement of a file, written in as many pieces as the caller likes: the
// bytes go to a temporary file of a fresh unique name beside the target (created exclusively,
// never through a link), which replaces the target only on Commit. Dropped uncommitted, the
// temporary file is removed and the target stays as it was. Every failure is logged.
#include <filesystem>
#include <string_view>

namespace engine::files {

class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::filesystem::path target);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Creates the temporary file; false when the target is a symbolic link or nothing could be created.
  [[nodiscard]] bool Begin();
  [[nodiscard]] bool Write(std::string_view data);
  // Syncs, closes and renames the temporary file over the target, then syncs the folder.
  [[nodiscard]] bool Commit();

  const std::filesystem::path& target() const { return mTarget; }

 private:
  void Abandon();

  std::filesystem::path mTarget;
  std::filesystem::path mTemp;
  int mHandle = -1;
  bool mFailed = false;
};

}  // namespace engine::files
