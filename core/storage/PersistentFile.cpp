/*
 * Keeps a string map in memory and mirrors it to one file. Loading decodes the file into the map;
 * each mutator changes the map first and then rewrites the file through SavePersistentData, while
 * lookups touch only memory. The constructor reads nothing, so LoadPersistentData has to run
 * before the stored entries are visible or a mutator replaces the file.
 */
#include "core/storage/PersistentFile.h"

#include "core/storage/BinaryReader.h"
#include "core/storage/BinaryWriter.h"
#include "core/storage/StorePath.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"

namespace vh {
namespace {
constexpr std::string_view kStoreKind = "Persistent file";
}

// A refused name becomes an empty path, which loading and saving both test before touching the
// disk.
PersistentFile::PersistentFile(std::string_view fileName)
    : mPersistentDataFileName(fileName), mPath(StorePath::InDataFolder(fileName, kStoreKind).value_or("")) {}

std::string PersistentFile::Encode(const std::map<std::string, std::string>& entries) {
  BinaryWriter writer;
  writer.WriteInt32(static_cast<std::int32_t>(entries.size()));
  for (const auto& [key, value] : entries) {
    writer.WriteString(key);
    writer.WriteString(value);
  }
  return writer.Take();
}

// Adds to entries without clearing it, so the caller passes an empty map. With a count of 3 and
// the second entry cut, entry 0 stays and the error reads "entry 1 of 3 is cut short".
bool PersistentFile::Decode(std::string_view bytes, std::map<std::string, std::string>& entries, std::string& error) {
  BinaryReader reader(bytes);
  std::optional<std::int32_t> count = reader.ReadInt32();
  if (!count || *count < 0) {
    error = count ? "negative entry count " + std::to_string(*count) : "cut entry count";
    return false;
  }
  for (std::int32_t i = 0; i < *count; ++i) {
    std::optional<std::string> key = reader.ReadString();
    // The value is read only after its key succeeded, so one test of value covers both.
    std::optional<std::string> value = key ? reader.ReadString() : std::nullopt;
    if (!value) {
      error = "entry " + std::to_string(i) + " of " + std::to_string(*count) + " is cut short";
      return false;
    }
    // emplace never overwrites, so on a repeated key the first value remains and decoding stops.
    if (!entries.emplace(std::move(*key), std::move(*value)).second) {
      error = "repeated key in entry " + std::to_string(i);
      return false;
    }
  }
  return true;
}

void PersistentFile::LoadPersistentData() {
  mPersistentDataMap.clear();
  if (mPath.empty()) return;
  engine::files::ReadResult read = engine::files::ReadFile(mPath);
  if (read.missing) {
    if (!engine::files::WriteAtomic(mPath, "")) engine::Debug::LogError("Persistent file " + mPath.string() + " not created");
    return;
  }
  if (!read.bytes) return engine::Debug::LogError(read.error);
  // A newly created file has no bytes at all, not even a count; without this return Decode would
  // report "cut entry count".
  if (read.bytes->empty()) return;
  std::string error;
  if (!Decode(*read.bytes, mPersistentDataMap, error)) {
    engine::Debug::LogError("Persistent file " + mPath.string() + ": " + error);
  }
}

bool PersistentFile::SavePersistentData() {
  if (mPath.empty() || !engine::files::WriteAtomic(mPath, Encode(mPersistentDataMap))) {
    engine::Debug::LogError("Persistent file " + mPersistentDataFileName + " not saved");
    return false;
  }
  return true;
}

// The map keeps the new value even when the result is false, so a later successful save writes it
// too.
bool PersistentFile::SetString(const std::string& key, const std::string& value) {
  mPersistentDataMap.insert_or_assign(key, value);
  return SavePersistentData();
}

// Removing an absent key still rewrites the file, and the result reports the write, not whether
// the key existed.
bool PersistentFile::RemoveString(const std::string& key) {
  mPersistentDataMap.erase(key);
  return SavePersistentData();
}

// An absent key and a stored empty text look alike here; HasKey tells them apart.
std::string PersistentFile::GetString(const std::string& key) const {
  auto found = mPersistentDataMap.find(key);
  return found == mPersistentDataMap.end() ? std::string() : found->second;
}

bool PersistentFile::HasKey(const std::string& key) const { return mPersistentDataMap.contains(key); }

// The file remains, holding just a zero count.
bool PersistentFile::Clear() {
  mPersistentDataMap.clear();
  return SavePersistentData();
}

}  // namespace vh
