#pragma once
// Where a vhtool command writes its result. "-", /dev/stdout (and its /dev/fd/1 and
// /proc/self/fd/1 spellings) write to standard output; an existing device or pipe is written
// in place; any other path is replaced atomically (AtomicFileWriter: a fresh temporary file,
// never through a link, a linked target refused) and only when the command commits, so a
// failed run leaves no half file behind. The bytes stream through; nothing is held whole.
#include <memory>
#include <ostream>
#include <string>

namespace vhtool {

class OutputFile {
 public:
  explicit OutputFile(std::string path);
  ~OutputFile();

  // False (said on stderr) when the output cannot be opened.
  [[nodiscard]] bool Open();
  // Valid after Open; a failed write sets its bad bit.
  std::ostream& stream();
  // Flushes and, for a file, puts it in place; false (said on stderr) when that failed.
  [[nodiscard]] bool Commit();

  const std::string& path() const { return mPath; }

 private:
  class Sink;
  std::string mPath;
  std::unique_ptr<Sink> mSink;
  std::unique_ptr<std::ostream> mStream;
};

}  // namespace vhtool
