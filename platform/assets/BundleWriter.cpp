/*
 * Collects assets and writes them as one zip bundle with a JSON index. Add checks each item and
 * settles its file name in the archive. Write builds the index, makes the archive in a memory
 * buffer, reads it back and stores it through WriteAtomic; it relies on the checks made by Add and
 * leaves the items unchanged.
 */
#include "platform/assets/BundleWriter.h"

#include <zip.h>

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleName.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

std::string Extension(AssetType type, const std::string& data) {
  switch (type) {
    case AssetType::Text: return ".txt";
    case AssetType::Bytes: return ".bytes";
    case AssetType::Sprite: return ".png";
    // compare() takes at most the bytes there are, so data shorter than four bytes just differs
    // and gets ".wav".
    case AssetType::AudioClip: return data.compare(0, 4, "OggS") == 0 ? ".ogg" : ".wav";
    case AssetType::Template: return ".template.json";
    case AssetType::Data: return ".asset.json";
  }
  return ".bytes";
}

// Only plain file names go into the archive; anything else becomes '_'.
std::string EntryName(const std::string& assetName) {
  // For example, "UI/Main Menu" gives "ui_main_menu".
  std::string name = BundleFileName(assetName);
  for (char& c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) c = '_';
  return name;
}

}  // namespace

bool BundleWriter::Add(std::string name, AssetType type, std::string data, std::string metaJson) {
  if (name.empty()) {
    Debug::LogError("Bundle: an asset has no name");
    return false;
  }
  for (const auto& item : mItems) {
    // Compared in lower case because AssetBundle looks names up that way and would leave out the
    // second of "Icon" and "icon".
    if (BundleFileName(item.name) == BundleFileName(name)) {
      Debug::LogError("Bundle: a second asset named '" + name + "'");
      return false;
    }
  }
  if (!metaJson.empty()) {
    // With exceptions turned off, a syntax error comes back as a discarded value.
    Json meta = Json::parse(metaJson, nullptr, false);
    if (meta.is_discarded() || !meta.is_object()) {
      Debug::LogError("Bundle: the values of asset '" + name + "' are not a JSON object");
      return false;
    }
  }
  // Names that differ only in left-out characters still get files of their own.
  std::string stem = "assets/" + EntryName(name);
  std::string file = stem + Extension(type, data);
  // As texts, "a b" and "a_b" both want assets/a_b.txt; the second gets assets/a_b-2.txt, and n
  // rises until no item has the name.
  for (int n = 2; std::any_of(mItems.begin(), mItems.end(), [&](const Item& i) { return i.file == file; }); ++n)
    file = stem + "-" + std::to_string(n) + Extension(type, data);
  mItems.push_back({std::move(name), type, std::move(file), std::move(data), std::move(metaJson)});
  return true;
}

bool BundleWriter::Write(const std::string& path) const {
  Json index = Json::object();
  for (const auto& item : mItems) {
    Json entry = Json::object();
    entry["type"] = std::string(AssetTypeName(item.type));
    entry["file"] = item.file;
    if (!item.metaJson.empty()) {
      const Json meta = Json::parse(item.metaJson);  // checked by Add
      // The item's own "type" and "file" win over metadata keys of those names.
      for (const auto& [key, value] : meta.items())
        if (key != "type" && key != "file") entry[key] = value;
    }
    index[item.name] = std::move(entry);
  }
  const std::string indexText = index.dump(2);
  // The archive is made in memory, then written through a fresh temporary file, so neither a
  // stale temporary nor a planted link beside the target can stop or redirect the write.
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
  if (!archive) {
    Debug::LogError(std::string("Bundle: cannot make the archive for ") + path + ": " + zip_error_strerror(&error));
    zip_error_fini(&error);
    if (buffer) zip_source_free(buffer);
    return false;
  }
  zip_error_fini(&error);
  // zip_close and zip_discard give up the archive's hold on the buffer; the extra hold taken here
  // is why each exit below frees it once.
  zip_source_keep(buffer);  // read back after the archive is closed
  auto add = [archive](const std::string& name, const std::string& data) {
    // The last argument 0 leaves the bytes with the caller, and libzip reads them only in
    // zip_close, so indexText and mItems must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    if (!source) return false;
    if (zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      // libzip takes the source over only when the add succeeds.
      zip_source_free(source);
      return false;
    }
    return true;
  };
  bool ok = add(std::string(AssetBundle::kIndexFile), indexText);
  for (const auto& item : mItems) ok = ok && add(item.file, item.data);
  if (!ok) {
    Debug::LogError(std::string("Bundle: cannot add a file: ") + zip_strerror(archive));
    zip_discard(archive);
    zip_source_free(buffer);
    return false;
  }
  if (zip_close(archive) != 0) {
    Debug::LogError(std::string("Bundle: cannot make the archive for ") + path + ": " + zip_strerror(archive));
    // A failed close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    zip_source_free(buffer);
    return false;
  }
  std::string bytes;
  zip_stat_t stat;
  // The size counts only if its valid bit is set. The open comes last, so a close is due only when
  // all three tests succeed.
  bool read = zip_source_stat(buffer, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(buffer) == 0;
  if (read) {
    bytes.resize(static_cast<std::size_t>(stat.size));
    // A short read and the error value -1 both fail this comparison.
    read = zip_source_read(buffer, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  if (!read) {
    Debug::LogError("Bundle: cannot read back the archive for " + path);
    return false;
  }
  if (!files::WriteAtomic(path, bytes)) {
    Debug::LogError("Bundle: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace engine
