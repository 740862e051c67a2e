#pragma once
// The daily log file in the persistent data folder: "." + the local date + ".log". A second
// start on the same day goes on at the file's end; files of this sink older than yesterday go.
// A line that cannot be written (a full disk) is reported once on stderr, never silently.
#include <cstdio>
#include <memory>
#include <string>

#include "core/log/ILog.h"

namespace vh {

class FileLogHandler final : public ILog {
 public:
  // Null (logged) when today's file cannot be opened.
  static std::unique_ptr<FileLogHandler> Create();
  ~FileLogHandler() override;

  void LogFormat(engine::LogType type, std::string_view line) override;
  void Release() override;

  // "." + yyyy-MM-dd + ".log" of the local day of a Unix time.
  static std::string FileNameOfDay(std::int64_t unixSeconds);
  const std::string& path() const { return mPath; }

 private:
  FileLogHandler(std::FILE* file, std::string path) : mFileStream(file), mPath(std::move(path)) {}
  static void DeleteOldFiles(const std::string& folder, const std::string& today, const std::string& yesterday);
  // Says once on stderr that lines are being lost; the game goes on either way.
  void ReportWriteFailure(int error);

  std::FILE* mFileStream;
  std::string mPath;
  bool mWriteFailureReported = false;
};

}  // namespace vh
