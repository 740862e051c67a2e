#pragma once
// An object template loaded from JSON:
//   {"name": "Door", "active": true,
//    "transform": {"localPosition": [x, y, z], "localRotation": [x, y, z, w] or Euler [x, y, z],
//                  "localScale": [x, y, z]},
//    "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//             "anchoredPosition": [x, y], "sizeDelta": [x, y]},        (present: a UI object)
//    "components": [{"type": "Mover", "enabled": true, "fields": {"Speed": 2.5}}],
//    "children": [ ...objects... ]}
// Every key is optional. An unknown component type or a bad field is logged with the
// template's name, the object's path and the field, and skipped; the rest still loads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/reflect/Registry.h"
#include "platform/reflect/TemplateNode.h"
#include "platform/reflect/TemplatePaths.h"

namespace engine {

class Template {
 public:
  // Null (logged) when the text is not a JSON object or nests deeper than kMaxJsonNesting.
  [[nodiscard]] static std::shared_ptr<const Template> Parse(std::string name, std::string_view jsonText,
                                               const Registry& registry = Registry::Default());
  [[nodiscard]] static std::shared_ptr<const Template> FromJson(std::string name, const nlohmann::ordered_json& root,
                                                  const Registry& registry = Registry::Default());

  const std::string& name() const { return mName; }
  const TemplateNode& root() const { return mNodes.front(); }
  const Registry& registry() const { return *mRegistry; }
  std::size_t objectCount() const { return mObjectCount; }
  // Where references by path find their objects.
  const TemplatePaths& paths() const { return mPaths; }

  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;
  ~Template();

 private:
  Template(std::string name, std::shared_ptr<const void> values, const Registry& registry);
  static std::shared_ptr<const Template> Load(std::string name, std::shared_ptr<const nlohmann::ordered_json> document,
                                              const Registry& registry);

  std::string mName;
  // What the field values point into: the whole tree read, or the values alone.
  std::shared_ptr<const void> mValues;
  const Registry* mRegistry;
  // Each node's children lie side by side; the root is the first node.
  std::vector<TemplateNode> mNodes;
  std::vector<TemplateComponent> mComponents;
  std::vector<TemplateField> mFields;
  TemplatePaths mPaths;
  std::size_t mObjectCount = 0;

  friend class TemplateLoader;
};

}  // namespace engine
