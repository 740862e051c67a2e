/*
 * Appends log lines to a file in the persistent data folder, named after the local day. Create
 * deletes this sink's older files, keeping today's and yesterday's, then opens today's and hands
 * the stream to the handler, which closes it on destruction. The name is chosen once, in Create,
 * so a handler running past midnight stays with its first file.
 */
#include "core/log/FileLogHandler.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <regex>

#include "platform/device/Application.h"
#include "platform/loop/ClockSource.h"

namespace vh {

namespace {
constexpr std::int64_t kDaySeconds = 86400;
}

std::string FileLogHandler::FileNameOfDay(std::int64_t unixSeconds) {
  // Adding the offset and then splitting as UTC gives local time: 82800 (23:00) with an offset of
  // 7200 becomes 90000, 01:00 on the next day.
  std::time_t local = static_cast<std::time_t>(unixSeconds + engine::WallClock::UtcOffsetSeconds(unixSeconds));
  std::tm parts{};
  gmtime_r(&local, &parts);
  char name[32];
  std::strftime(name, sizeof name, ".%Y-%m-%d.log", &parts);
  return name;
}

void FileLogHandler::DeleteOldFiles(const std::string& folder, const std::string& today, const std::string& yesterday) {
  // Only this sink's own files: other ".log" files in the folder are not ours to delete.
  static const std::regex ownName(R"(^\.\d{4}-\d{2}-\d{2}\.log$)");
  std::error_code error;
  // With an error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    std::string name = item.path().filename().string();
    if (!item.is_regular_file(error) || !std::regex_match(name, ownName) || name == today || name == yesterday) continue;
    std::filesystem::remove(item.path(), error);
    if (error) engine::Debug::LogWarning("Failed to delete old log file " + name + ": " + error.message());
  }
}

std::unique_ptr<FileLogHandler> FileLogHandler::Create() {
  std::string folder = engine::Application::persistentDataPath();
  std::int64_t now = engine::WallClock::UnixSeconds();
  std::string today = FileNameOfDay(now);
  DeleteOldFiles(folder, today, FileNameOfDay(now - kDaySeconds));
  std::string path = (std::filesystem::path(folder) / today).string();
  // Append mode keeps the lines of earlier runs on the same day.
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) {
    engine::Debug::LogError("Failed to open log file " + path);
    return nullptr;
  }
  return std::unique_ptr<FileLogHandler>(new FileLogHandler(file, std::move(path)));
}

FileLogHandler::~FileLogHandler() { Release(); }

void FileLogHandler::LogFormat(engine::LogType, std::string_view line) {
  if (!mFileStream) return;
  // Stops at the first step that fails. Flushing each line hands it to the system, so it survives
  // a crash of the process.
  bool written = std::fwrite(line.data(), 1, line.size(), mFileStream) == line.size() &&
                 std::fputc('\n', mFileStream) != EOF && std::fflush(mFileStream) == 0;
  if (!written) ReportWriteFailure(errno);
}

void FileLogHandler::ReportWriteFailure(int error) {
  // Clears the stream's error flag so that later lines are still tried, though only the first
  // failure is reported.
  std::clearerr(mFileStream);
  if (mWriteFailureReported) return;
  mWriteFailureReported = true;
  // Not through the log itself: that would come straight back here.
  std::fprintf(stderr, "Log file %s could not be written (%s); log lines are being lost\n", mPath.c_str(),
               std::strerror(error));
}

void FileLogHandler::Release() {
  if (mFileStream) std::fclose(mFileStream);
  // Makes a second Release do nothing and turns later LogFormat calls into no-ops.
  mFileStream = nullptr;
}

}  // namespace vh
