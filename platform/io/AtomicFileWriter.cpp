#include "platform/io/AtomicFileWriter.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include "platform/io/IFileSystem.h"
#include "platform/log/Debug.h"

namespace engine::files {
namespace {

constexpr int kNameAttempts = 100;
constexpr std::string_view kTempSuffix = ".tmp";

void LogIoError(std::string_view what, const std::filesystem::path& path) {
  Debug::LogError(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

// "<target>.<six random letters or digits>.tmp": a name nobody can plant in advance.
std::filesystem::path TempNameFor(const std::filesystem::path& target) {
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string tag(6, ' ');
  for (char& c : tag) c = kLetters[random() % kLetters.size()];
  std::filesystem::path temp = target;
  temp += "." + tag + std::string(kTempSuffix);
  return temp;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : mTarget(std::move(target)) {}

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

bool AtomicFileWriter::Begin() {
  std::error_code code;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(mTarget, code))) {
    Debug::LogError("Refusing to replace " + mTarget.string() + ": it is a symbolic link");
    mFailed = true;
    return false;
  }
  IFileSystem& fs = CurrentFileSystem();
  for (int attempt = 0; attempt < kNameAttempts && mHandle < 0; ++attempt) {
    mTemp = TempNameFor(mTarget);
    mHandle = fs.CreateTemp(mTemp);
    if (mHandle < 0 && errno != EEXIST) break;
  }
  if (mHandle < 0) {
    LogIoError("Failed to create", mTemp);
    mTemp.clear();
    mFailed = true;
    return false;
  }
  return true;
}

bool AtomicFileWriter::Write(std::string_view data) {
  if (mHandle < 0 || mFailed) return false;
  if (!CurrentFileSystem().Write(mHandle, data)) {
    LogIoError("Failed to write", mTemp);
    Abandon();
    return false;
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (mHandle < 0 || mFailed) return false;
  IFileSystem& fs = CurrentFileSystem();
  if (!fs.FlushSync(mHandle)) {
    LogIoError("Failed to write", mTemp);
    Abandon();
    return false;
  }
  int handle = mHandle;
  mHandle = -1;
  if (!fs.Close(handle)) {
    LogIoError("Failed to close", mTemp);
    Abandon();
    return false;
  }
  if (!fs.Rename(mTemp, mTarget)) {
    LogIoError("Failed to replace", mTarget);
    Abandon();
    return false;
  }
  mTemp.clear();
  fs.SyncFolder(mTarget.parent_path());
  return true;
}

void AtomicFileWriter::Abandon() {
  mFailed = true;
  IFileSystem& fs = CurrentFileSystem();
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

}  // namespace engine::files
