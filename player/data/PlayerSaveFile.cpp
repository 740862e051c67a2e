/*
 * Reads and writes the enciphered save together with its backup. Every write goes through
 * WriteSealed, which seals the text, fills a temporary file, turns the old file into the backup
 * and then commits; Save runs it at once, SaveInBackground on the writer's thread. Read takes the
 * copies in order, file then backup, and stops at the first that deciphers and is accepted.
 * WriteSealed logs nothing itself: its notes travel in the outcome until someone tells them.
 */
#include "player/data/PlayerSaveFile.h"

#include <cerrno>
#include <cstring>

#include "core/storage/EncryptUtility.h"
#include "platform/io/AtomicFileWriter.h"
#include "platform/io/BackgroundWriter.h"
#include "platform/io/Files.h"
#include "platform/io/IFileSystem.h"
#include "platform/log/Debug.h"

namespace vh {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Seals and writes the text whole, on any thread: what happened is told in the outcome's notes.
// With `backup`, the file being replaced (the one this run last wrote or read back whole)
// becomes that last good copy before the new one takes its place.
engine::files::WriteOutcome WriteSealed(const std::filesystem::path& path, const std::filesystem::path* backup,
                                        std::string_view text, std::string_view password,
                                        std::shared_ptr<engine::files::IFileSystem> fileSystem) {
  engine::files::WriteOutcome outcome;
  std::string plain;
  plain.reserve(text.size() + 1);
  plain.append(text).push_back('\n');
  std::string sealed;
  // Sealing comes before any disk work, so a failure here leaves the existing files untouched.
  if (!EncryptUtility::SealBuffer(plain, sealed, password)) {
    outcome.Note(engine::LogType::Error, "Cannot encipher the player save " + path.string());
    return outcome;
  }
  engine::files::AtomicFileWriter writer(path, std::move(fileSystem));
  // The new content is written in full before the old file is renamed. If the run stops between
  // that rename and the commit, the main path is empty but the backup holds the last save, which
  // Read then finds.
  if (writer.Begin() && writer.Write(sealed)) {
    std::error_code code;
    // On a first save there is nothing to rename. A failed rename costs only the backup: it is
    // noted as a warning and the new text is still committed.
    if (backup && std::filesystem::exists(path, code) && !writer.fileSystem().Rename(path, *backup))
      outcome.Note(engine::LogType::Warning,
                   "Could not keep " + path.string() + " as its backup: " + std::strerror(errno));
    outcome.written = writer.Commit();
  }
  if (!outcome.written) outcome.Note(engine::LogType::Error, writer.error());
  return outcome;
}

bool Told(const engine::files::WriteOutcome& outcome) {
  outcome.Tell();
  return outcome.written;
}

}  // namespace

PlayerSaveFile::PlayerSaveFile(std::filesystem::path path, std::string password)
    : mPath(std::move(path)), mPassword(std::move(password)) {}

std::filesystem::path PlayerSaveFile::BackupPath() const {
  std::filesystem::path backup = mPath;
  // Appends to the file name itself, where `/` would add a path component.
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

void PlayerSaveFile::RemoveStrayTemporaries() const {
  // The temporary file of a write still under way would look like a stray and be deleted beneath
  // the writer.
  if (engine::files::BackgroundWriter::Shared().Pending(mPath)) return;
  const std::vector<std::filesystem::path> removed = engine::files::AtomicFileWriter::RemoveStrayTemporaries(mPath);
  if (removed.empty()) return;
  std::string names;
  for (const std::filesystem::path& file : removed) names += (names.empty() ? "" : ", ") + file.filename().string();
  engine::Debug::LogWarning("Removed what an interrupted write of " + mPath.string() + " left: " + names);
}

// The failure reported is that of the first copy found. If the file does not decipher and the
// backup is then refused by `accept`, the outcome stays Undecipherable; a good backup turns it
// into Read, with `from` naming the backup.
PlayerSaveFile::ReadResult PlayerSaveFile::Read(const Accept& accept) const {
  RemoveStrayTemporaries();
  ReadResult result;
  for (const std::filesystem::path& copy : {mPath, BackupPath()}) {
    engine::files::ReadResult read = engine::files::ReadFile(copy);
    if (read.missing) continue;
    // Still Missing means no earlier copy existed, so this one decides the failure.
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
    // A leading UTF-8 byte order mark is cut off so that `accept` sees only the text.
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

bool PlayerSaveFile::Save(std::string_view text) const {
  const std::filesystem::path backup = BackupPath();
  return Told(WriteSealed(mPath, &backup, text, mPassword, engine::files::SharedFileSystem()));
}

std::shared_ptr<const engine::files::WriteTicket> PlayerSaveFile::SaveInBackground(
    std::string text, std::function<void()> finished) const {
  // Everything is captured by value, because the job may run after this call has returned and must
  // not depend on this object still existing.
  auto job = [path = mPath, backup = BackupPath(), password = mPassword, text = std::move(text),
              fileSystem = engine::files::SharedFileSystem()] {
    return WriteSealed(path, &backup, text, password, fileSystem);
  };
  return engine::files::BackgroundWriter::Shared().Queue(mPath, std::move(job), std::move(finished));
}

bool PlayerSaveFile::KeepAside(std::string_view suffix, std::string_view text) const {
  constexpr int kMostCopies = 1000;
  // Tries the bare suffix, then ".1" up to ".999". A failed write ends the search without trying
  // the next name.
  for (int n = 0; n < kMostCopies; ++n) {
    std::filesystem::path aside = mPath;
    aside += std::string(suffix) + (n == 0 ? std::string() : "." + std::to_string(n));
    std::error_code code;
    // symlink_status does not follow links, so even a dangling link counts as taken. So does an
    // entry whose state cannot be read, since only a definite not_found passes.
    if (std::filesystem::symlink_status(aside, code).type() != std::filesystem::file_type::not_found) continue;
    if (!Told(WriteSealed(aside, nullptr, text, mPassword, engine::files::SharedFileSystem()))) return false;
    engine::Debug::LogWarning("Kept aside as " + aside.string());
    return true;
  }
  return false;
}

}  // namespace vh
