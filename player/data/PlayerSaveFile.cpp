#include "player/data/PlayerSaveFile.h"

#include <cerrno>
#include <cstring>

#include "core/storage/EncryptUtility.h"
#include "platform/io/AtomicFileWriter.h"
#include "platform/io/Files.h"
#include "platform/io/IFileSystem.h"
#include "platform/log/Debug.h"

namespace vh {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

PlayerSaveFile::PlayerSaveFile(std::filesystem::path path, std::string password)
    : mPath(std::move(path)), mPassword(std::move(password)) {}

std::filesystem::path PlayerSaveFile::BackupPath() const {
  std::filesystem::path backup = mPath;
  backup += std::string(kBackupSuffix);
  return backup;
}

void PlayerSaveFile::MoveAside(const std::filesystem::path& copy, const std::string& why) const {
  std::string error;
  std::optional<std::filesystem::path> kept = engine::files::MoveAside(copy, kDamagedSuffix, error);
  if (kept)
    engine::Debug::LogError("Unreadable player save " + copy.string() + " (" + why + ") kept as " + kept->string());
  else
    engine::Debug::LogError("Unreadable player save " + copy.string() + " (" + why + ") could not be moved aside: " + error);
}

PlayerSaveFile::ReadResult PlayerSaveFile::Read(const Accept& accept) const {
  ReadResult result;
  for (const std::filesystem::path& copy : {mPath, BackupPath()}) {
    engine::files::ReadResult read = engine::files::ReadFile(copy);
    if (read.missing) continue;
    const bool first = result.outcome == Outcome::Missing;
    if (first) result.outcome = Outcome::Unreadable;
    if (!read.bytes) {
      // A folder or an unreadable entry in its place: reported and left alone.
      engine::Debug::LogError(read.error);
      continue;
    }
    std::string_view opened;
    EncryptUtility::Failure failure{};
    if (EncryptUtility::OpenBuffer(*read.bytes, mPassword, opened, failure) != EncryptUtility::Error::OK) {
      if (first) result.outcome = Outcome::Undecipherable;
      MoveAside(copy, "it does not decipher");
      continue;
    }
    if (opened.starts_with(kUtf8Bom)) opened.remove_prefix(kUtf8Bom.size());
    std::string why;
    if (!accept(std::string(opened), why)) {
      MoveAside(copy, why);
      continue;
    }
    result.outcome = Outcome::Read;
    result.from = copy;
    return result;
  }
  return result;
}

bool PlayerSaveFile::Save(std::string_view text) const { return WriteSealed(mPath, text, true); }

bool PlayerSaveFile::KeepAside(std::string_view suffix, std::string_view text) const {
  constexpr int kMostCopies = 1000;
  for (int n = 0; n < kMostCopies; ++n) {
    std::filesystem::path aside = mPath;
    aside += std::string(suffix) + (n == 0 ? std::string() : "." + std::to_string(n));
    std::error_code code;
    if (std::filesystem::symlink_status(aside, code).type() != std::filesystem::file_type::not_found) continue;
    if (!WriteSealed(aside, text, false)) return false;
    engine::Debug::LogWarning("Kept aside as " + aside.string());
    return true;
  }
  return false;
}

bool PlayerSaveFile::WriteSealed(const std::filesystem::path& path, std::string_view text, bool keepBackup) const {
  std::string plain;
  plain.reserve(text.size() + 1);
  plain.append(text).push_back('\n');
  std::string sealed;
  if (!EncryptUtility::SealBuffer(plain, sealed, mPassword)) {
    engine::Debug::LogError("Cannot encipher the player save " + path.string());
    return false;
  }
  engine::files::AtomicFileWriter writer(path);
  if (!writer.Begin() || !writer.Write(sealed)) return false;
  // The file being replaced is the one this run last wrote or read back whole: it becomes the
  // last good copy before the new one takes its place.
  std::error_code code;
  if (keepBackup && std::filesystem::exists(path, code) && !engine::files::CurrentFileSystem().Rename(path, BackupPath()))
    engine::Debug::LogWarning("Could not keep " + path.string() + " as its backup: " + std::strerror(errno));
  return writer.Commit();
}

}  // namespace vh
