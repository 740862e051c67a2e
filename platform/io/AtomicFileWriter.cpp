/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target. The
 * calls go Begin, any number of Write, then Commit, and the state between them is the open handle,
 * the temporary name and the failed flag. A failed write or commit step records its error and then
 * abandons the temporary file; the destructor does the same cleanup for a writer that never
 * committed.
 */
#include "platform/io/AtomicFileWriter.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include "platform/log/Debug.h"

namespace engine::files {
namespace {

constexpr int kNameAttempts = 100;
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kTagLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTagLength = 6;

// Reads errno, so it must be called right after the failed step, before another call can change
// it.
std::string IoError(std::string_view what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// "<target>.<six random letters or digits>.tmp": a name nobody can plant in advance.
std::filesystem::path TempNameFor(const std::filesystem::path& target) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string tag(kTagLength, ' ');
  for (char& c : tag) c = kTagLetters[random() % kTagLetters.size()];
  std::filesystem::path temp = target;
  temp += "." + tag + std::string(kTempSuffix);
  return temp;
}

// Checks the exact shape TempNameFor builds. For "save.json", the name "save.json.k3x9ab.tmp" has
// 9 + 1 + 6 + 4 = 20 characters and matches; "save.json.old.tmp" has 17 and does not. The length
// check comes first, so the indexing below stays within the name.
bool IsTempNameFor(const std::string& name, const std::string& target) {
  if (name.size() != target.size() + 1 + kTagLength + kTempSuffix.size()) return false;
  if (!name.starts_with(target) || name[target.size()] != '.' || !name.ends_with(kTempSuffix)) return false;
  const std::string_view tag = std::string_view(name).substr(target.size() + 1, kTagLength);
  return tag.find_first_not_of(kTagLetters) == std::string_view::npos;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target)
    : mTarget(std::move(target)), mFileSystem(SharedFileSystem()), mLogs(true) {}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, std::shared_ptr<IFileSystem> fileSystem)
    : mTarget(std::move(target)), mFileSystem(std::move(fileSystem)), mLogs(false) {}

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

bool AtomicFileWriter::Begin() {
  std::error_code code;
  // The status is taken without following the link. A target that does not exist yet is no link
  // and passes.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(mTarget, code))) {
    Fail("Refusing to replace " + mTarget.string() + ": it is a symbolic link");
    mFailed = true;
    return false;
  }
  IFileSystem& fs = *mFileSystem;
  for (int attempt = 0; attempt < kNameAttempts && mHandle < 0; ++attempt) {
    mTemp = TempNameFor(mTarget);
    mHandle = fs.CreateTemp(mTemp);
    // Only a taken name is worth another draw; other errors, such as a missing folder, would
    // repeat with each new name.
    if (mHandle < 0 && errno != EEXIST) break;
  }
  if (mHandle < 0) {
    Fail(IoError("Failed to create", mTemp));
    mTemp.clear();
    mFailed = true;
    return false;
  }
  return true;
}

// Refuses without setting an error text when there is no open temporary file: before Begin, after
// a failure or after Commit.
bool AtomicFileWriter::Write(std::string_view data) {
  if (mHandle < 0 || mFailed) return false;
  if (!mFileSystem->Write(mHandle, data)) {
    // The message is built before Abandon, which clears the temporary name it mentions.
    Fail(IoError("Failed to write", mTemp));
    Abandon();
    return false;
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (mHandle < 0 || mFailed) return false;
  IFileSystem& fs = *mFileSystem;
  // The data must reach the disk before the rename; otherwise a crash could leave the target's
  // name on a file with missing content.
  if (!fs.FlushSync(mHandle)) {
    Fail(IoError("Failed to write", mTemp));
    Abandon();
    return false;
  }
  int handle = mHandle;
  // Given up before closing, so that Abandon does not close the same number again after a failed
  // Close; by then it may belong to another file.
  mHandle = -1;
  if (!fs.Close(handle)) {
    Fail(IoError("Failed to close", mTemp));
    Abandon();
    return false;
  }
  if (!fs.Rename(mTemp, mTarget)) {
    Fail(IoError("Failed to replace", mTarget));
    Abandon();
    return false;
  }
  // The temporary name no longer exists after the rename; clearing it leaves the destructor
  // nothing to remove.
  mTemp.clear();
  // Makes the rename itself durable. It reports no result, so Commit still succeeds whatever
  // happens here.
  fs.SyncFolder(mTarget.parent_path());
  return true;
}

void AtomicFileWriter::Fail(std::string message) {
  if (mLogs) Debug::LogError(message);
  mError = std::move(message);
}

void AtomicFileWriter::Abandon() {
  mFailed = true;
  IFileSystem& fs = *mFileSystem;
  if (mHandle >= 0) {
    int savedErrno = errno;
    fs.Close(mHandle);
    errno = savedErrno;
    mHandle = -1;
  }
  if (!mTemp.empty()) {
    fs.Remove(mTemp);
    mTemp.clear();
  }
}

// Must not run while a writer for the same target is between Begin and Commit, because its live
// temporary file matches the pattern too. A folder that cannot be listed ends the loop, and the
// names removed so far are returned.
std::vector<std::filesystem::path> AtomicFileWriter::RemoveStrayTemporaries(const std::filesystem::path& target) {
  std::vector<std::filesystem::path> removed;
  // A bare file name has an empty parent, which cannot be iterated, so the current folder stands
  // in for it.
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  const std::string name = target.filename().string();
  std::error_code code;
  for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
    const std::filesystem::path& entry = it->path();
    std::error_code entryCode;
    if (!IsTempNameFor(entry.filename().string(), name) || !it->is_regular_file(entryCode)) continue;
    if (std::filesystem::remove(entry, entryCode)) removed.push_back(entry);
  }
  return removed;
}

}  // namespace engine::files
