#pragma once
// The player save file on disk: the enciphered text, the last good copy kept beside it
// (".bak"), and damaged copies moved aside (".damaged", ".damaged.1", ...) rather than
// written over. A crash at any step of a write leaves the file or the ".bak" readable.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {
class WriteTicket;
}  // namespace engine::files

namespace vh {

class PlayerSaveFile {
 public:
  static constexpr std::string_view kBackupSuffix = ".bak";
  static constexpr std::string_view kDamagedSuffix = ".damaged";

  PlayerSaveFile(std::filesystem::path path, std::string password);

  // How the copies read: Missing when neither exists; otherwise, when none deciphers and passes
  // the check, why the first copy found failed (each such copy is moved aside).
  enum class Outcome { Read, Missing, Undecipherable, Unreadable };
  struct ReadResult {
    Outcome outcome = Outcome::Missing;
    std::filesystem::path from;
  };
  // Tries the file, then the ".bak". `accept` parses the deciphered text and answers whether
  // it is a usable save (with the reason when not). Temporary files a write killed midway left
  // beside the file go first (unless a write of it is under way).
  using Accept = std::function<bool(std::string&& text, std::string& why)>;
  [[nodiscard]] ReadResult Read(const Accept& accept) const;

  // Writes the text whole; the file it replaces becomes the ".bak". False (logged) when the
  // write failed: the previous file (or its ".bak") then stays whole.
  [[nodiscard]] bool Save(std::string_view text) const;
  // The same on the file writer's thread (sealing included): the ticket tells how it went, its
  // notes left for the main thread to log. A newer text queued before this one is written
  // replaces it.
  std::shared_ptr<const engine::files::WriteTicket> SaveInBackground(std::string text,
                                                                     std::function<void()> finished) const;

  // Keeps a text that must not be lost (an unmappable server copy, say), enciphered like the
  // save, in the first free "<file><suffix>", "<file><suffix>.1", ...
  [[nodiscard]] bool KeepAside(std::string_view suffix, std::string_view text) const;

  const std::filesystem::path& Path() const { return mPath; }
  std::filesystem::path BackupPath() const;

 private:
  void MoveAside(const std::filesystem::path& copy, const std::string& why) const;
  void RemoveStrayTemporaries() const;

  std::filesystem::path mPath;
  std::string mPassword;
};

}  // namespace vh
