#pragma once
// Whole-file reads, crash-safe whole-file writes, and moving a file aside without replacing one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// A whole-file read: the bytes, or an error text naming the path.
struct ReadResult {
  std::optional<std::string> bytes;
  std::string error;
  bool missing = false;  // the path names nothing at all
};

// Reads the file whole. A folder (or anything else that cannot be read) is an error, never an
// empty file.
[[nodiscard]] ReadResult ReadFile(const std::filesystem::path& path);

// The file's bytes, or nothing when it cannot be read; every failure but a missing file is logged.
std::optional<std::string> ReadAll(const std::filesystem::path& path);

// Writes to a new temporary file in the same folder, flushes and syncs it, renames it over the
// target and syncs the folder: a crash or a full disk leaves the previous file whole.
// Returns false (and logs) when any step failed; the previous file is then untouched.
// A target that is a symbolic link is refused. The steps run on CurrentFileSystem()
// (IFileSystem.h), which tests may replace.
bool WriteAtomic(const std::filesystem::path& path, std::string_view data);

// Renames the file to path + suffix, or path + suffix + ".1", ".2", ... whichever is free first;
// a file already kept aside is never replaced. The name used, or nothing (error given).
[[nodiscard]] std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                             std::string_view suffix, std::string& error);

}  // namespace engine::files
