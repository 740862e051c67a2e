/*
 * Opens a zip archive held in memory, reads its JSON index into entries and makes typed assets
 * from its files on demand. Every load ends in LoadFromMemory: the bytes move into the bundle, the
 * archive opens over them, ReadIndex checks the entries, and the bundle is registered under its
 * lower-case name. LoadAsset and ReadText share the checks of FindEntryOfType; LoadAsset then
 * tries the cache, the archive and CreateAsset in that order. Unload, also run by the destructor,
 * frees the name.
 */
#include "platform/assets/AssetBundle.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetBundleCreateRequest.h"
#include "platform/assets/AssetBundleRequest.h"
#include "platform/assets/AudioClipAsset.h"
#include "platform/assets/BundleName.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/MediaHeaders.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/ZipArchive.h"
#include "platform/data/JsonFastReader.h"
#include "platform/data/JsonNesting.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"
#include "platform/reflect/IAssetResolver.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/ValueCodec.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Loaded bundles by lower-case name.
std::unordered_map<std::string, std::weak_ptr<AssetBundle>>& LoadedBundles() {
  static std::unordered_map<std::string, std::weak_ptr<AssetBundle>> bundles;
  return bundles;
}

// An archive entry name that stays inside the archive: relative, no "..", no backslashes.
bool IsInsideArchive(std::string_view file) {
  if (file.empty() || file.front() == '/' || file.find('\\') != std::string_view::npos || file.find(':') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
  // equal to the size, and finds an empty part, which is refused. "assets/a.png" gives "assets"
  // and "a.png" and passes.
  while (start <= file.size()) {
    std::size_t end = file.find('/', start);
    std::string_view part = file.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

// Reads an optional array of exactly count numbers. A missing key is a success that leaves the
// caller's defaults in out; a wrong size or a non-number fails before anything is written, so out
// is not left half filled.
bool ReadFloats(const Json& meta, const char* key, float* out, std::size_t count) {
  auto it = meta.find(key);
  if (it == meta.end()) return true;
  if (!it->is_array() || it->size() != count) return false;
  for (const auto& v : *it)
    if (!v.is_number()) return false;
  for (std::size_t i = 0; i < count; ++i) out[i] = (*it)[i].get<float>();
  return true;
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::string data, std::unique_ptr<ZipArchive> archive)
    : mName(std::move(name)), mData(std::move(data)), mArchive(std::move(archive)) {}

AssetBundle::~AssetBundle() { Unload(); }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  auto data = files::ReadAll(path);
  if (!data) {
    Debug::LogError("AssetBundle file cannot be read: " + path);
    return nullptr;
  }
  return LoadFromMemory(std::filesystem::path(path).filename().string(), std::move(*data));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path,
                                                                         std::size_t sliceBytes) {
  return AssetBundleCreateRequest::Start(path, sliceBytes);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string name, std::string data) {
  std::string key = BundleFileName(name);
  // An expired entry belongs to a bundle already destroyed and does not block the name; a live one
  // does. The test comes before the new bundle is made, so a refused load leaves the loaded one
  // alone.
  if (auto it = LoadedBundles().find(key); it != LoadedBundles().end() && !it->second.expired()) {
    Debug::LogError("AssetBundle '" + name + "' is loaded already");
    return nullptr;
  }
  // The archive reads the bytes in place, so they move into the bundle first.
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), std::move(data), nullptr));
  std::string error;
  bundle->mArchive = ZipArchive::Open(bundle->mData, error);
  if (!bundle->mArchive) {
    Debug::LogError("AssetBundle '" + bundle->mName + "' is damaged: " + error);
    return nullptr;
  }
  if (!bundle->ReadIndex()) {
    // Without an archive the destructor's Unload returns at once and does not touch the registry.
    bundle->mArchive.reset();
    return nullptr;
  }
  // Registered last, so FindLoaded cannot give a bundle whose index is unread. The map stores a
  // weak pointer and does not keep the bundle alive.
  LoadedBundles()[key] = bundle;
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(std::string_view name) {
  auto it = LoadedBundles().find(BundleFileName(name));
  return it == LoadedBundles().end() ? nullptr : it->second.lock();
}

// Fills mEntries and the lower-case lookup. An unreadable, too deeply nested or non-object index
// fails the whole bundle, while a bad entry is logged and skipped. The parsed document is kept in
// mIndex because CreateAsset reads the sprite values from it later.
bool AssetBundle::ReadIndex() {
  std::string error;
  auto text = mArchive->Read(kIndexFile, error);
  if (!text) {
    Debug::LogError("AssetBundle '" + mName + "' has no readable index: " + error);
    return false;
  }
  bool tooDeep = false;
  auto index = std::make_shared<Json>(JsonFastReader::Parse(*text, &tooDeep));
  if (tooDeep) {
    Debug::LogError("AssetBundle '" + mName + "': the index nests deeper than " + std::to_string(kMaxJsonNesting) +
                    " levels");
    return false;
  }
  if (index->is_discarded() || !index->is_object()) {
    Debug::LogError("AssetBundle '" + mName + "': the index is not a JSON object");
    return false;
  }
  for (auto it = index->begin(); it != index->end(); ++it) {
    const std::string& assetName = it.key();
    const Json& value = it.value();
    auto fail = [&](const std::string& why) {
      Debug::LogError("AssetBundle '" + mName + "', asset '" + assetName + "': " + why + "; left out");
    };
    if (!value.is_object() || !value.contains("type") || !value["type"].is_string() || !value.contains("file") ||
        !value["file"].is_string()) {
      fail("the index entry needs the texts \"type\" and \"file\"");
      continue;
    }
    auto type = ParseAssetType(value["type"].get<std::string>());
    if (!type) {
      fail("unknown type '" + value["type"].get<std::string>() + "'");
      continue;
    }
    std::string file = value["file"].get<std::string>();
    if (!IsInsideArchive(file)) {
      fail("the file '" + file + "' points outside the archive");
      continue;
    }
    auto size = mArchive->Size(file);
    if (!size) {
      fail("the file '" + file + "' is missing from the archive");
      continue;
    }
    std::string key = BundleFileName(assetName);
    // Names that differ only in case share a key, and the first in index order wins: after "Icon",
    // an entry "icon" is left out.
    if (mEntryByKey.count(key)) {
      fail("a second asset of the same name");
      continue;
    }
    mEntryByKey[key] = mEntries.size();
    mEntries.push_back({assetName, *type, std::move(file), *size});
  }
  mIndex = std::move(index);
  return true;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (!loaded()) return names;
  for (const auto& entry : mEntries) names.push_back(entry.name);
  return names;
}

// Works after Unload too, since the entries are kept. The pointer goes into mEntries, which only
// ReadIndex fills, so it stays valid as long as the bundle.
const AssetEntry* AssetBundle::FindEntry(std::string_view assetName) const {
  auto it = mEntryByKey.find(BundleFileName(assetName));
  return it == mEntryByKey.end() ? nullptr : &mEntries[it->second];
}

// Checks that the bundle is loaded, then the name, then the type, and logs the first failure
// behind the prefix given in what.
const AssetEntry* AssetBundle::FindEntryOfType(std::string_view assetName, AssetType type,
                                               const std::string& what) const {
  if (!loaded()) {
    Debug::LogWarning(what + "the bundle is unloaded");
    return nullptr;
  }
  const AssetEntry* entry = FindEntry(assetName);
  if (!entry) {
    Debug::LogWarning(what + "not in the index");
    return nullptr;
  }
  // Text and bytes count as one type in both directions: a Bytes entry asked for as Text compares
  // Text with Text and passes, while a Sprite entry is refused.
  auto asText = [](AssetType t) { return t == AssetType::Bytes ? AssetType::Text : t; };
  if (asText(entry->type) != asText(type)) {
    Debug::LogWarning(what + "is " + std::string(AssetTypeName(entry->type)) + ", not " + std::string(AssetTypeName(type)));
    return nullptr;
  }
  return entry;
}

bool AssetBundle::ReadText(std::string_view assetName, std::string& into) {
  std::string what = "AssetBundle '" + mName + "', asset '" + std::string(assetName) + "': ";
  const AssetEntry* entry = FindEntryOfType(assetName, AssetType::Text, what);
  if (!entry) return false;
  std::string error;
  if (mArchive->ReadInto(entry->file, into, error)) return true;
  Debug::LogError(what + error);
  return false;
}

// The type test comes before the cache lookup, so an asset cached as a sprite cannot be handed out
// as audio; the static cast in the templated overload depends on that. The cache key comes from
// the entry, so "ICON" and "icon" share one object.
std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view assetName, AssetType type) {
  std::string what = "AssetBundle '" + mName + "', asset '" + std::string(assetName) + "': ";
  const AssetEntry* entry = FindEntryOfType(assetName, type, what);
  if (!entry) return nullptr;
  std::string key = BundleFileName(entry->name);
  if (auto it = mCache.find(key); it != mCache.end()) return it->second;
  std::string error;
  auto content = mArchive->Read(entry->file, error);
  if (!content) {
    Debug::LogError(what + error);
    return nullptr;
  }
  auto asset = CreateAsset(*entry, std::move(*content));
  // Failures are not cached, so asking again reads the archive and logs again.
  if (asset) mCache[key] = asset;
  return asset;
}

std::shared_ptr<Asset> AssetBundle::CreateAsset(const AssetEntry& entry, std::string content) const {
  std::string what = "AssetBundle '" + mName + "', asset '" + entry.name + "': ";
  // at() throws on a missing key, but entry.name is the key's exact spelling from this same
  // document, so it is found.
  const Json& meta = mIndex->at(entry.name);
  switch (entry.type) {
    case AssetType::Text:
    case AssetType::Bytes:
      return std::make_shared<TextAsset>(entry.name, entry.type, std::move(content));
    case AssetType::Sprite: {
      auto size = ReadPngSize(content);
      if (!size) {
        Debug::LogError(what + "not a PNG image");
        return nullptr;
      }
      SpriteInfo info;
      info.textureWidth = size->width;
      info.textureHeight = size->height;
      // The defaults are the whole image with a central pivot: a 64x32 PNG gives the rect 0, 0,
      // 64, 32.
      float rect[4] = {0, 0, static_cast<float>(size->width), static_cast<float>(size->height)};
      float pivot[2] = {0.5f, 0.5f};
      float border[4] = {};
      bool ok = ReadFloats(meta, "rect", rect, 4) && ReadFloats(meta, "pivot", pivot, 2) &&
                ReadFloats(meta, "border", border, 4);
      if (auto ppu = meta.find("pixelsPerUnit"); ppu != meta.end()) {
        // Zero and negative values are refused along with non-numbers, and SpriteInfo's own
        // default then stays.
        if (ppu->is_number() && ppu->get<float>() > 0) info.pixelsPerUnit = ppu->get<float>();
        else ok = false;
      }
      if (!ok) Debug::LogWarning(what + "bad sprite values in the index; defaults used for them");
      info.rect = {rect[0], rect[1], rect[2], rect[3]};
      info.pivot = {pivot[0], pivot[1]};
      info.border = {border[0], border[1], border[2], border[3]};
      return std::make_shared<SpriteAsset>(entry.name, info, std::move(content));
    }
    case AssetType::AudioClip: {
      auto info = ReadAudioInfo(content);
      if (!info) {
        Debug::LogError(what + "not a WAV or Ogg Vorbis sound");
        return nullptr;
      }
      return std::make_shared<AudioClipAsset>(entry.name, *info, std::move(content));
    }
    case AssetType::Template: {
      auto value = Template::Parse(entry.name, content);
      return value ? std::make_shared<TemplateAsset>(entry.name, std::move(value)) : nullptr;
    }
    case AssetType::Data: {
      bool tooDeep = false;
      Json document = JsonFastReader::Parse(content, &tooDeep);
      if (tooDeep) {
        Debug::LogError(what + "nested deeper than " + std::to_string(kMaxJsonNesting) + " levels");
        return nullptr;
      }
      if (document.is_discarded() || !document.is_object() || !document.contains("type") ||
          !document["type"].is_string()) {
        Debug::LogError(what + "a data asset is {\"type\": record type, \"fields\": {...}}");
        return nullptr;
      }
      const Registry& registry = Registry::Default();
      std::string recordName = document["type"].get<std::string>();
      const RecordType* recordType = registry.FindRecord(recordName);
      if (!recordType) {
        Debug::LogError(what + "record type '" + recordName + "' is not registered");
        return nullptr;
      }
      auto record = recordType->create();
      // "fields" may be absent; the record then keeps the values create() gave it.
      if (auto fields = document.find("fields"); fields != document.end()) {
        std::string label = "Data asset '" + entry.name + "'";
        FieldReadContext context(registry, GetAssetResolver());
        context.SetLocation(label, "", "");
        detail::ReadRecord(recordType->type, record.get(), *fields, context);
      }
      return std::make_shared<DataAsset>(entry.name, recordName, recordType->type, std::move(record));
    }
  }
  return nullptr;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName, AssetType type) {
  // The request gets a weak pointer, so a pending load does not keep the bundle alive.
  return AssetBundleRequest::Start(weak_from_this(), std::string(assetName), type);
}

// The first test makes a second call, or the destructor after an explicit call, do nothing.
// Entries stay, but loaded() turns false, which stops further loads.
void AssetBundle::Unload() {
  if (!mArchive) return;
  // The archive goes first because it reads from mData, which is emptied below.
  mArchive.reset();
  mCache.clear();
  mData.clear();
  mData.shrink_to_fit();
  auto it = LoadedBundles().find(BundleFileName(mName));
  if (it != LoadedBundles().end()) {
    auto current = it->second.lock();
    // In the destructor the bundle's own weak pointer no longer locks, so an empty result also
    // means the entry can go. A different live bundle under the same name keeps its place.
    if (!current || current.get() == this) LoadedBundles().erase(it);
  }
}

}  // namespace engine
