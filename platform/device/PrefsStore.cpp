/*
 * Keeps one folder's preferences in two maps: values the game can read, and entries of other kinds
 * held as JSON text. A key is in at most one of them. Every public call starts with Refresh, which
 * loads the current folder's file when the folder is new, so the maps match that folder before
 * they are used. Changes set mDirty, and Save writes both maps back as one object only while it is
 * set.
 */
#include "platform/device/PrefsStore.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDamagedSuffix = ".damaged";

bool FitsInt(const nlohmann::json& value) {
  // Unsigned numbers come first because is_number_integer is true for them too:
  // 18446744073709551615 read as a signed 64-bit number would become -1 and seem to fit. Here
  // 2147483647 passes and 2147483648 does not.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
  if (!value.is_number_integer()) return false;
  auto number = value.get<std::int64_t>();
  return number >= INT32_MIN && number <= INT32_MAX;
}

}  // namespace

int PrefsStore::GetInt(const std::string& key, int defaultValue) {
  Refresh();
  auto it = mValues.find(key);
  if (it == mValues.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
  return std::get<int>(it->second);
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) {
  Refresh();
  auto it = mValues.find(key);
  if (it == mValues.end() || !std::holds_alternative<std::string>(it->second)) return defaultValue;
  return std::get<std::string>(it->second);
}

void PrefsStore::SetInt(const std::string& key, int value) { Set(key, value); }

void PrefsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PrefsStore::HasKey(const std::string& key) {
  Refresh();
  // An entry kept as read, such as 1.5, counts as absent, in line with the getters.
  return mValues.contains(key);
}

void PrefsStore::DeleteKey(const std::string& key) {
  Refresh();
  // The sum makes both erase calls run. Deleting an absent key leaves mDirty alone, so it causes
  // no write.
  if (mValues.erase(key) + mKeptAsRead.erase(key) > 0) mDirty = true;
}

void PrefsStore::DeleteAll() {
  Refresh();
  if (mValues.empty() && mKeptAsRead.empty()) return;
  mValues.clear();
  mKeptAsRead.clear();
  mDirty = true;
}

void PrefsStore::Save() {
  Refresh();
  // Refresh has set mFolder by now. If the folder just changed, pending changes went to the old
  // folder and mDirty is false, so nothing is written to the new one.
  if (mDirty && Write(*mFolder)) mDirty = false;
}

void PrefsStore::Set(const std::string& key, Value value) {
  Refresh();
  // The erase stands left of the || so that it runs even when mDirty is already true. A kept entry
  // left behind would overwrite the new value in Write, which adds the kept entries last.
  mDirty = mKeptAsRead.erase(key) > 0 || mDirty;
  auto it = mValues.find(key);
  // Variants are equal only if their kinds match too, so replacing the int 5 with the text "5"
  // counts as a change.
  if (it != mValues.end() && it->second == value) return;
  mValues.insert_or_assign(key, std::move(value));
  mDirty = true;
}

void PrefsStore::Refresh() {
  fs::path folder = Application::persistentDataPath();
  // An empty mFolder equals no path, so the first use always goes on to load.
  if (mFolder == folder) return;
  // Has to come before Load, which clears both maps and mDirty.
  if (mFolder && mDirty) Write(*mFolder);
  mFolder = folder;
  Load(folder);
}

void PrefsStore::Load(const fs::path& folder) {
  mValues.clear();
  mKeptAsRead.clear();
  mDirty = false;
  fs::path file = folder / kFileName;
  std::error_code error;
  // A missing file is the normal first run: the store stays empty and unchanged, and Save creates
  // no file until something is set.
  if (!fs::exists(file, error)) return;
  auto text = files::ReadAll(file);
  if (!text) {
    Debug::LogError("Stored preferences could not be read: " + file.string());
    return;
  }
  // With exceptions turned off, broken text gives a discarded value, which is not an object. It
  // therefore takes the same branch as valid JSON of the wrong shape, such as [1,2].
  nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (!root.is_object()) {
    Debug::LogError("Stored preferences are damaged: " + file.string());
    KeepDamagedFileAside(file);
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      mValues.emplace(key, value.get<std::string>());
    } else if (FitsInt(value)) {
      mValues.emplace(key, value.get<int>());
    } else {
      Debug::LogWarning("Stored preference \"" + key + "\" has no int or text value; kept unchanged.");
      mKeptAsRead.emplace(key, value.dump());
    }
  }
}

// The damaged file stays on disk under a new name so that nothing of it is lost.
void PrefsStore::KeepDamagedFileAside(const fs::path& file) {
  std::string error;
  if (std::optional<fs::path> aside = files::MoveAside(file, kDamagedSuffix, error)) {
    Debug::LogWarning("Damaged preferences kept as " + aside->string());
  } else {
    Debug::LogError("Damaged preferences could not be moved aside: " + error);
  }
}

bool PrefsStore::Write(const fs::path& folder) {
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : mValues) {
    // Each value is stored with its own type, so the int 5 is written as 5 and the text "5" in
    // quotes, and Load can tell them apart.
    std::visit([&root, &name = key](const auto& v) { root[name] = v; }, value);
  }
  // These texts come from dump() in Load, so they parse again without throwing.
  for (const auto& [key, text] : mKeptAsRead) root[key] = nlohmann::json::parse(text);
  std::error_code error;
  // A folder that already exists is not an error here.
  fs::create_directories(folder, error);
  if (error) {
    Debug::LogError("Stored preferences not saved, no folder " + folder.string() + ": " + error.message());
    return false;
  }
  // Texts that are not UTF-8 would make the writer throw; their bad bytes are replaced instead.
  std::string text = root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
  return files::WriteAtomic(folder / kFileName, text + "\n");
}

}  // namespace engine
