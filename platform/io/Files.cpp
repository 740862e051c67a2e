/*
 * Reads whole files through POSIX descriptors, writes them through AtomicFileWriter, and renames a
 * file to a free name. Reads collect into a local buffer that becomes the result only at the end
 * of the file, so a failure midway gives an error and no partial bytes. ReadAll adds logging on
 * top of ReadFile.
 */
#include "platform/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/io/AtomicFileWriter.h"
#include "platform/log/Debug.h"

namespace engine::files {
namespace {

constexpr int kMaxAsideNumber = 10000;

// Takes the error number as a value, so a caller can also pass one that no system call set, such
// as EISDIR.
std::string ReadError(const std::filesystem::path& path, int error) {
  return "Failed to read " + path.string() + ": " + std::strerror(error);
}

// Owns one descriptor and closes it on every return path of the reader; copying is barred because
// two owners would close the same number twice.
class Handle {
 public:
  explicit Handle(int fd) : mFd(fd) {}
  ~Handle() {
    if (mFd >= 0) ::close(mFd);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  int get() const { return mFd; }

 private:
  int mFd;
};

}  // namespace

ReadResult ReadFile(const std::filesystem::path& path) {
  ReadResult result;
  Handle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    // ENOENT also comes when a folder on the way to the file does not exist.
    result.missing = errno == ENOENT;
    result.error = ReadError(path, errno);
    return result;
  }
  struct stat info{};
  if (::fstat(file.get(), &info) != 0) {
    result.error = ReadError(path, errno);
    return result;
  }
  // Opening a folder for reading succeeds on POSIX, so it has to be turned away here.
  if (S_ISDIR(info.st_mode)) {
    result.error = ReadError(path, EISDIR);
    return result;
  }
  std::string bytes;
  // The size is only a hint for the buffer. The loop reads until the end of input, so a file that
  // grew, or one that reports size 0, still comes whole.
  if (S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[65536];
  while (true) {
    ssize_t got = ::read(file.get(), chunk, sizeof chunk);
    if (got < 0) {
      // A signal interrupted the read before any data came, so the same read is tried again.
      if (errno == EINTR) continue;
      result.error = ReadError(path, errno);
      return result;
    }
    if (got == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  result.bytes = std::move(bytes);
  return result;
}

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
  ReadResult result = ReadFile(path);
  // A missing file stays silent; the caller just gets no value.
  if (!result.bytes && !result.missing) Debug::LogError(result.error);
  return std::move(result.bytes);
}

bool WriteAtomic(const std::filesystem::path& path, std::string_view data) {
  AtomicFileWriter writer(path);
  // Stops at the first failed step; the writer's destructor then clears up what is left.
  return writer.Begin() && writer.Write(data) && writer.Commit();
}

// Tries the bare suffix first, then numbers: with "save.json.bad" and "save.json.bad.1" taken,
// suffix ".bad" gives "save.json.bad.2". The error text is set only when nothing is returned.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view suffix,
                                               std::string& error) {
  for (int n = 0; n <= kMaxAsideNumber; ++n) {
    std::filesystem::path aside = file;
    aside += std::string(suffix) + (n == 0 ? std::string() : "." + std::to_string(n));
    // Never replaces: a name that is taken (by anything) moves on to the next number.
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EINVAL) {
      // A file system without the no-replace rename: look first.
      struct stat taken{};
      if (::lstat(aside.c_str(), &taken) == 0) continue;
      if (::rename(file.c_str(), aside.c_str()) == 0) return aside;
    }
    // Only a taken name leads to the next number; other errors, such as a missing source, end the
    // search.
    if (errno != EEXIST) {
      error = "cannot move " + file.string() + " to " + aside.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
  }
  error = "no free name to keep " + file.string() + " aside";
  return std::nullopt;
}

}  // namespace engine::files
