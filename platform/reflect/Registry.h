#pragma once
// The component registry: type names and editor-set fields of components and records, used by
// template loading, instantiation, copying of live objects and data assets.
//
// Registration is explicit: each module that defines registered types offers one function
//   void RegisterXxxComponents(engine::Registry& registry);
// which start-up (and each test) calls before templates are loaded. Nothing relies on static
// initialisers, which a static library would not link. Registering a type again replaces its
// entry, so calling such a function twice is harmless.
//
//   registry.Register<Mover>("Mover", {Field("Speed", &Mover::Speed), Field("Target", &Mover::Target)});
//   registry.RegisterRecord<Stats>("Stats", {Field("Hp", &Stats::Hp)});
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/Field.h"
#include "platform/reflect/RecordType.h"

namespace engine {

class Registry {
 public:
  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // The registry of the running game.
  static Registry& Default();

  // False (logged) when the name is taken by another type.
  template <class T>
  bool Register(std::string typeName, std::vector<FieldOf<T>> fields = {}) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                  "registered components are default-constructible components");
    ComponentType type{std::move(typeName), typeid(T), Infos(std::move(fields)), [] {
                         return std::unique_ptr<Component>(std::make_unique<T>());
                       },
                       [](Component* c) -> void* { return static_cast<T*>(c); }, detail::DeclaresUpdate<T>,
                       detail::DeclaresLateUpdate<T>};
    return Add(std::move(type));
  }

  template <class R>
  bool RegisterRecord(std::string typeName, std::vector<FieldOf<R>> fields) {
    static_assert(std::is_default_constructible_v<R> && std::is_copy_assignable_v<R>,
                  "records are default-constructible and copyable");
    RecordType type{std::move(typeName), typeid(R), Infos(std::move(fields)),
                    [] { return std::static_pointer_cast<void>(std::make_shared<R>()); }};
    return Add(std::move(type));
  }

  const ComponentType* FindComponent(std::string_view typeName) const;
  const ComponentType* FindComponent(std::type_index type) const;
  // The registered type of a live component (its most derived type), or null.
  const ComponentType* FindComponentOf(const Component& component) const { return FindComponent(typeid(component)); }
  const RecordType* FindRecord(std::string_view typeName) const;
  const RecordType* FindRecord(std::type_index type) const;

 private:
  template <class T>
  static std::vector<FieldInfo> Infos(std::vector<FieldOf<T>> fields) {
    std::vector<FieldInfo> out;
    out.reserve(fields.size());
    for (auto& f : fields) out.push_back(std::move(f.info));
    return out;
  }
  bool Add(ComponentType type);
  bool Add(RecordType type);

  // Found by a view of the name, with no copy of it made.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  template <class Entry>
  using ByName = std::unordered_map<std::string, const Entry*, NameHash, std::equal_to<>>;

  std::vector<std::unique_ptr<ComponentType>> mComponents;
  ByName<ComponentType> mComponentsByName;
  std::unordered_map<std::type_index, const ComponentType*> mComponentsByType;
  std::vector<std::unique_ptr<RecordType>> mRecords;
  ByName<RecordType> mRecordsByName;
  std::unordered_map<std::type_index, const RecordType*> mRecordsByType;
};

}  // namespace engine
