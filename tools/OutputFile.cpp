/*
 * Sends a command's result to standard output, an existing device or pipe, or an atomically
 * replaced file. Open picks the target by path and puts an ostream over a Sink, which gathers
 * bytes in a fixed buffer and drains them when it fills, on flush and on commit. A failed drain is
 * remembered, so Commit refuses to put an incomplete file in place. Open must succeed before
 * stream() is used.
 */
#include "tools/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <streambuf>
#include <string_view>

#include "platform/io/AtomicFileWriter.h"

namespace vhtool {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr std::array<std::string_view, 4> kStandardOutputNames = {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"};

bool IsStandardOutput(std::string_view path) {
  for (std::string_view name : kStandardOutputNames)
    if (path == name) return true;
  return false;
}

// An existing target that is not a plain file or a folder (a terminal, a pipe, /dev/null):
// it cannot be replaced, only written to.
bool IsWrittenInPlace(const std::string& path) {
  struct stat info{};
  // stat follows links, so a link to a device counts as that device. A path that does not exist
  // gives false and takes the atomic route.
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part of the data; the rest goes round again.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

// Buffers the stream's bytes and hands them on to a descriptor or an atomic file writer.
class OutputFile::Sink final : public std::streambuf {
 public:
  explicit Sink(int fd, bool owned) : mFd(fd), mOwned(owned) { setp(mBuffer.data(), mBuffer.data() + mBuffer.size()); }
  explicit Sink(const std::string& path) : mAtomic(std::in_place, path) {
    setp(mBuffer.data(), mBuffer.data() + mBuffer.size());
  }
  ~Sink() override {
    if (mOwned && mFd >= 0) ::close(mFd);
  }

  bool Begin() { return !mAtomic || mAtomic->Begin(); }
  bool Commit() {
    if (!Drain()) return false;
    if (mAtomic) return mAtomic->Commit();
    if (mOwned) {
      int fd = mFd;
      // Cleared before closing, so the destructor cannot close the same descriptor number a second
      // time.
      mFd = -1;
      return ::close(fd) == 0;
    }
    return true;
  }
  int error() const { return mErrno; }

 protected:
  // Called when the buffer is full. Draining frees all of it, so the character that did not fit
  // can be stored; for eof there is nothing to store and not_eof reports success.
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // Resetting the pointers leaves the bytes alone, so pending stays valid for the write below.
    // After a failure, later bytes are dropped, so nothing is written past a gap.
    setp(mBuffer.data(), mBuffer.data() + mBuffer.size());
    if (mFailed) return false;
    if (pending.empty()) return true;
    bool written = mAtomic ? mAtomic->Write(pending) : WriteAll(mFd, pending);
    if (!written) {
      // Saved at once, before another call can change errno.
      mErrno = errno;
      mFailed = true;
    }
    return written;
  }

  std::array<char, kBufferSize> mBuffer{};
  std::optional<engine::files::AtomicFileWriter> mAtomic;
  int mFd = -1;
  bool mOwned = false;
  bool mFailed = false;
  int mErrno = 0;
};

OutputFile::OutputFile(std::string path) : mPath(std::move(path)) {}

// Defined here because destroying the unique_ptr needs the complete Sink.
OutputFile::~OutputFile() = default;

bool OutputFile::Open() {
  if (IsStandardOutput(mPath)) {
    mSink = std::make_unique<Sink>(STDOUT_FILENO, false);
  } else if (IsWrittenInPlace(mPath)) {
    // There is no O_CREAT, since the target was just found to exist.
    int fd = ::open(mPath.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
      std::fprintf(stderr, "cannot write %s: %s\n", mPath.c_str(), std::strerror(errno));
      return false;
    }
    mSink = std::make_unique<Sink>(fd, true);
  } else {
    mSink = std::make_unique<Sink>(mPath);
    if (!mSink->Begin()) {
      std::fprintf(stderr, "cannot write %s\n", mPath.c_str());
      mSink.reset();
      return false;
    }
  }
  mStream = std::make_unique<std::ostream>(mSink.get());
  return true;
}

std::ostream& OutputFile::stream() { return *mStream; }

bool OutputFile::Commit() {
  // A stream already marked bad stops here, before the atomic file is put in place. With no saved
  // errno the message leaves out the reason.
  if (!mSink || !mStream || !*mStream || !mSink->Commit()) {
    int error = mSink ? mSink->error() : 0;
    std::fprintf(stderr, "cannot write %s%s%s\n", mPath.c_str(), error ? ": " : "", error ? std::strerror(error) : "");
    return false;
  }
  return true;
}

}  // namespace vhtool
