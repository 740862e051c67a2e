#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// The file's bytes, or nothing when it cannot be read (logged).
std::optional<std::string> ReadAll(const std::filesystem::path& path);

// Writes to a temporary file in the same folder, flushes and syncs it, renames it over the
// target and syncs the folder: a crash or a full disk leaves the previous file whole.
// Returns false (and logs) when any step failed; the previous file is then untouched.
// The steps run on CurrentFileSystem() (IFileSystem.h), which tests may replace.
bool WriteAtomic(const std::filesystem::path& path, std::string_view data);

}  // namespace engine::files
