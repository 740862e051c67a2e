/*
 * Keeps settings as a map of key to XML text and mirrors it to one enciphered file. The
 * constructor calls Open, which fills the map through Decode or moves an unreadable file away with
 * KeepAside. Lookups then use memory alone, while each change goes to the map first and then
 * through FlushData. An empty mFilename marks a refused name, and both Open and FlushData test for
 * it.
 */
#include "core/storage/XmlPersistentEncrypt.h"

#include <system_error>

#include "core/storage/EncryptUtility.h"
#include "core/storage/StorePath.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"

namespace vh {

namespace {
constexpr std::string_view kStoreKind = "Settings store";
}

XmlPersistentEncrypt::XmlPersistentEncrypt(std::string_view fileName, std::string password)
    : mPassword(std::move(password)), mFilename(StorePath::InDataFolder(fileName, kStoreKind).value_or("")) {
  Open();
}

void XmlPersistentEncrypt::Open() {
  if (mFilename.empty()) return;
  engine::files::ReadResult read = engine::files::ReadFile(mFilename);
  // A first run creates an empty file. On later starts the empty check below accepts such a file
  // as a store with no entries, so it is not taken for a damaged one.
  if (read.missing) {
    if (!engine::files::WriteAtomic(mFilename, "")) engine::Debug::LogError("Settings store " + mFilename.string() + " not created");
    return;
  }
  if (!read.bytes) {
    // Passing an error code selects the overload that reports failure through it instead of
    // throwing.
    std::error_code code;
    // A folder in the store's place is not a damaged store: it is reported and left alone.
    if (std::filesystem::is_directory(mFilename, code)) {
      engine::Debug::LogError(read.error + "; settings store starting empty");
      return;
    }
    return KeepAside(read.error);
  }
  if (read.bytes->empty()) return;
  std::string error;
  std::optional<XmlDictionary<std::string, std::string>> map = Decode(*read.bytes, mPassword, error);
  if (!map) return KeepAside(error);
  mPersistentMap = std::move(*map);
}

// Opens a private copy of the bytes. The opened text is a view into that copy, so it must be
// parsed before the copy goes out of scope. On failure, error holds either the container's error
// and its detail or the reason the XML was refused, such as a repeated key.
std::optional<XmlDictionary<std::string, std::string>> XmlPersistentEncrypt::Decode(std::string_view fileBytes,
                                                                                    std::string_view password,
                                                                                    std::string& error) {
  std::string container(fileBytes);
  std::string_view opened;
  EncryptUtility::Failure failure = EncryptUtility::Failure::None;
  EncryptUtility::Error result = EncryptUtility::OpenBuffer(container, password, opened, failure);
  if (result != EncryptUtility::Error::OK) {
    error = std::string(ErrorName(result)) + ": " + std::string(FailureText(failure));
    return std::nullopt;
  }
  return XmlDictionary<std::string, std::string>::FromXmlText(opened, error);
}

// Must run before any FlushData, since a flush writes the new map to this same path.
void XmlPersistentEncrypt::KeepAside(const std::string& reason) {
  std::string error;
  std::optional<std::filesystem::path> aside = engine::files::MoveAside(mFilename, kDamagedSuffix, error);
  engine::Debug::LogError("Settings store " + mFilename.string() + " does not open (" + reason + "); " +
                          (aside ? "kept as " + aside->string() : "could not keep it aside: " + error) +
                          "; starting empty");
}

bool XmlPersistentEncrypt::FlushData() {
  if (mFilename.empty()) {
    engine::Debug::LogError("Settings store not saved: its file name was refused");
    return false;
  }
  std::string sealed;
  // The seal comes first and the write is skipped when it fails, so the file is replaced only by a
  // complete container.
  if (!EncryptUtility::SealBuffer(mPersistentMap.ToXmlText(), sealed, mPassword) ||
      !engine::files::WriteAtomic(mFilename, sealed)) {
    engine::Debug::LogError("Settings store " + mFilename.string() + " not saved");
    return false;
  }
  return true;
}

std::optional<std::string> XmlPersistentEncrypt::LoadXml(const std::string& key) {
  auto found = mPersistentMap.find(key);
  if (found == mPersistentMap.end()) return std::nullopt;
  return found->second;
}

bool XmlPersistentEncrypt::SaveXml(const std::string& key, const std::string& xml) {
  // The map changes before the write, so after a false return the new value is still found in
  // memory. The next flush that succeeds stores it too, because the whole map is written each
  // time.
  mPersistentMap.insert_or_assign(key, xml);
  return FlushData();
}

// The result tells whether the file was written, not whether the key existed; removing an absent
// key still rewrites the file.
bool XmlPersistentEncrypt::RemoveData(const std::string& key) {
  mPersistentMap.erase(key);
  return FlushData();
}

bool XmlPersistentEncrypt::HasData(const std::string& key) { return mPersistentMap.contains(key); }

bool XmlPersistentEncrypt::Clear() {
  mPersistentMap.clear();
  return FlushData();
}

}  // namespace vh
