/*
 * Stores component and record types and finds them by name or by C++ type. Both Add overloads go
 * through AddEntry, which keeps the owning vector and the two maps in step, while the finds go
 * through Lookup and give null for an unknown key. Entries sit on the heap, so a growing vector
 * leaves the maps' pointers valid.
 */
#include "platform/reflect/Registry.h"

#include "platform/log/Debug.h"

namespace engine {

// If two fields share a name, the first one wins.
const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
  for (const auto& field : fields)
    if (field.name == fieldName) return &field;
  return nullptr;
}

Component* ComponentType::AddTo(GameObject& object) const {
  return object.AddComponent(create(), wantsUpdate, wantsLateUpdate);
}

const FieldInfo* RecordType::FindField(std::string_view fieldName) const {
  for (const auto& field : fields)
    if (field.name == fieldName) return &field;
  return nullptr;
}

Registry& Registry::Default() {
  // Made on the first call, so its use does not depend on the order of static initialisers.
  static Registry registry;
  return registry;
}

namespace {

// Adds or replaces in place, so that loaded templates keep valid pointers to the entry.
template <class Entry, class Names>
bool AddEntry(Entry entry, std::vector<std::unique_ptr<Entry>>& all, Names& byName,
              std::unordered_map<std::type_index, const Entry*>& byType, const char* kind) {
  // Checked before anything changes, so a refused entry leaves the registry as it was.
  auto named = byName.find(entry.name);
  if (named != byName.end() && named->second->type != entry.type) {
    Debug::LogError(std::string("Registry: ") + kind + " name '" + entry.name + "' is taken by another type");
    return false;
  }
  auto typed = byType.find(entry.type);
  if (typed != byType.end()) {
    auto* existing = const_cast<Entry*>(typed->second);
    // Erased while the old name can still be read, as the move below overwrites it. A type
    // registered as Mover and then as Slider is found only as Slider.
    byName.erase(existing->name);
    *existing = std::move(entry);
    byName[existing->name] = existing;
    return true;
  }
  all.push_back(std::make_unique<Entry>(std::move(entry)));
  const Entry* added = all.back().get();
  byName[added->name] = added;
  byType.emplace(added->type, added);
  return true;
}

template <class Map, class Key>
auto Lookup(const Map& map, const Key& key) -> typename Map::mapped_type {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

}  // namespace

bool Registry::Add(ComponentType type) {
  return AddEntry(std::move(type), mComponents, mComponentsByName, mComponentsByType, "component");
}

bool Registry::Add(RecordType type) {
  return AddEntry(std::move(type), mRecords, mRecordsByName, mRecordsByType, "record");
}

const ComponentType* Registry::FindComponent(std::string_view typeName) const {
  return Lookup(mComponentsByName, typeName);
}
const ComponentType* Registry::FindComponent(std::type_index type) const { return Lookup(mComponentsByType, type); }
const RecordType* Registry::FindRecord(std::string_view typeName) const {
  return Lookup(mRecordsByName, typeName);
}
const RecordType* Registry::FindRecord(std::type_index type) const { return Lookup(mRecordsByType, type); }

}  // namespace engine
