#include "platform/reflect/Template.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/JsonFastReader.h"
#include "platform/data/JsonNesting.h"
#include "platform/log/Debug.h"
#include "platform/reflect/FieldReadContext.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;
// Deeper trees are refused: they come from outside and the loader recurses per level.
constexpr int kMaxDepth = 256;

// Measured without recursion, before the tree is copied or walked.
bool NestingWithin(const Json& root, int maxDepth) {
  std::vector<std::pair<const Json*, int>> open{{&root, 0}};
  while (!open.empty()) {
    auto [value, depth] = open.back();
    open.pop_back();
    if (!value->is_structured()) continue;
    if (depth + 1 > maxDepth) return false;
    for (const Json& child : *value) open.emplace_back(&child, depth + 1);
  }
  return true;
}

std::string TooDeepLine(const std::string& name) {
  return "Template '" + name + "': nested deeper than " + std::to_string(kMaxJsonNesting) + " levels; not loaded";
}
}  // namespace

class TemplateLoader {
 public:
  explicit TemplateLoader(Template& target)
      : mTemplate(target), mLabel("Template '" + target.mName + "'"), mContext(*target.mRegistry, nullptr) {}

  void Load(const Json& root) {
    ReadNode(root, mTemplate.mRoot, mTemplate.mName, "", 0);
    // References are checked once every object is known.
    mTemplate.mPaths.Build(mTemplate.mRoot);
    mContext.SetPathCheck([this](std::string_view path) { return mTemplate.mPaths.Find(path).has_value(); });
    ReadComponents(root, mTemplate.mRoot, 0);
  }

 private:
  bool Fail(const std::string& path, std::string_view message) {
    Debug::LogError(mLabel + ", object '" + path + "': " + std::string(message));
    return false;
  }

  template <class V>
  void ReadVector(const Json& object, const char* key, V& out, const std::string& path, std::size_t minCount,
                  std::size_t maxCount) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_array() || it->size() < minCount || it->size() > maxCount) {
      Fail(path, std::string("'") + key + "' is not an array of " + std::to_string(minCount) + " numbers");
      return;
    }
    float v[4] = {};
    for (std::size_t i = 0; i < it->size(); ++i) {
      if (!(*it)[i].is_number()) {
        Fail(path, std::string("'") + key + "' holds a value that is not a number");
        return;
      }
      v[i] = (*it)[i].get<float>();
    }
    if constexpr (std::is_same_v<V, Vector2>) out = {v[0], v[1]};
    else out = {v[0], v[1], v[2]};
  }

  void ReadTransform(const Json& node, TemplateNode& out) {
    if (auto it = node.find("transform"); it != node.end()) {
      if (!it->is_object()) {
        Fail(out.path, "'transform' is not an object");
      } else {
        ReadVector(*it, "localPosition", out.localPosition, out.path, 2, 3);
        ReadVector(*it, "localScale", out.localScale, out.path, 2, 3);
        if (auto r = it->find("localRotation"); r != it->end()) {
          bool numbers = r->is_array() && (r->size() == 3 || r->size() == 4);
          if (numbers)
            for (const auto& v : *r) numbers = numbers && v.is_number();
          if (!numbers) Fail(out.path, "'localRotation' is not a quaternion [x, y, z, w] or Euler angles [x, y, z]");
          else if (r->size() == 4)
            out.localRotation = {(*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>(), (*r)[3].get<float>()};
          else out.localRotation = Quaternion::Euler((*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>());
        }
      }
    }
    if (auto it = node.find("rect"); it != node.end()) {
      if (!it->is_object()) {
        Fail(out.path, "'rect' is not an object");
        return;
      }
      out.rect = true;
      ReadVector(*it, "anchorMin", out.anchorMin, out.path, 2, 2);
      ReadVector(*it, "anchorMax", out.anchorMax, out.path, 2, 2);
      ReadVector(*it, "pivot", out.pivot, out.path, 2, 2);
      ReadVector(*it, "anchoredPosition", out.anchoredPosition, out.path, 2, 2);
      ReadVector(*it, "sizeDelta", out.sizeDelta, out.path, 2, 2);
    }
  }

  // Names, flags, transforms and children first; components need the whole tree for references.
  void ReadNode(const Json& node, TemplateNode& out, const std::string& defaultName, const std::string& parentPath,
                int depth) {
    ++mTemplate.mObjectCount;
    out.name = defaultName;
    if (!node.is_object()) {
      Fail(parentPath.empty() ? defaultName : parentPath + "/?", "an object of the template is not a JSON object");
      return;
    }
    if (auto it = node.find("name"); it != node.end()) {
      if (it->is_string()) out.name = it->get<std::string>();
      else Fail(parentPath, "'name' is not a text");
    }
    out.path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
    if (auto it = node.find("active"); it != node.end()) {
      if (it->is_boolean()) out.active = it->get<bool>();
      else Fail(out.path, "'active' is not true or false");
    }
    ReadTransform(node, out);
    auto children = node.find("children");
    if (children == node.end()) return;
    if (!children->is_array()) {
      Fail(out.path, "'children' is not an array");
      return;
    }
    if (depth >= kMaxDepth) {
      Fail(out.path, "objects nested too deep; children left out");
      return;
    }
    out.children.resize(children->size());
    for (std::size_t i = 0; i < children->size(); ++i)
      ReadNode((*children)[i], out.children[i], "GameObject", out.path, depth + 1);
  }

  void ReadComponents(const Json& node, TemplateNode& out, int depth) {
    if (!node.is_object()) return;
    if (auto list = node.find("components"); list != node.end()) {
      if (!list->is_array()) Fail(out.path, "'components' is not an array");
      else
        for (const auto& entry : *list) ReadComponent(entry, out);
    }
    auto children = node.find("children");
    if (children == node.end() || !children->is_array() || depth >= kMaxDepth) return;
    for (std::size_t i = 0; i < out.children.size(); ++i) ReadComponents((*children)[i], out.children[i], depth + 1);
  }

  void ReadComponent(const Json& entry, TemplateNode& out) {
    if (!entry.is_object()) {
      Fail(out.path, "a component entry is not an object; skipped");
      return;
    }
    auto typeName = entry.find("type");
    if (typeName == entry.end() || !typeName->is_string()) {
      Fail(out.path, "a component has no \"type\"; skipped");
      return;
    }
    const std::string& name = typeName->get_ref<const std::string&>();
    const ComponentType* type = mTemplate.mRegistry->FindComponent(name);
    if (!type) {
      Fail(out.path, "unknown component type '" + name + "'; skipped");
      return;
    }
    TemplateComponent component;
    component.type = type;
    if (auto it = entry.find("enabled"); it != entry.end()) {
      if (it->is_boolean()) component.enabled = it->get<bool>();
      else Fail(out.path, "component '" + name + "': 'enabled' is not true or false");
    }
    if (auto fields = entry.find("fields"); fields != entry.end()) {
      if (!fields->is_object()) {
        Fail(out.path, "component '" + name + "': 'fields' is not an object");
      } else {
        // Each value is tried on a scratch component, so bad ones are reported once, here.
        auto scratch = type->create();
        void* owner = type->fieldOwner(scratch.get());
        mContext.SetLocation(mLabel, out.path, name);
        for (auto it = fields->begin(); it != fields->end(); ++it) {
          FieldScope scope(mContext, it.key());
          const FieldInfo* field = type->FindField(it.key());
          if (!field) {
            mContext.Fail("unknown field; skipped");
            continue;
          }
          // A bad value is logged by its reader and the field keeps its default.
          if (field->read(owner, it.value(), mContext)) component.fields.emplace_back(field, &it.value());
        }
      }
    }
    out.components.push_back(std::move(component));
  }

  Template& mTemplate;
  std::string mLabel;
  FieldReadContext mContext;
};

Template::Template(std::string name, std::shared_ptr<const Json> document, const Registry& registry)
    : mName(std::move(name)), mDocument(std::move(document)), mRegistry(&registry) {}

Template::~Template() = default;

std::shared_ptr<const Template> Template::Parse(std::string name, std::string_view jsonText, const Registry& registry) {
  bool tooDeep = false;
  auto document = std::make_shared<Json>(JsonFastReader::Parse(jsonText, &tooDeep));
  if (tooDeep) {
    Debug::LogError(TooDeepLine(name));
    return nullptr;
  }
  if (document->is_discarded() || !document->is_object()) {
    Debug::LogError("Template '" + name + "': not a JSON object");
    return nullptr;
  }
  return Load(std::move(name), std::move(document), registry);
}

std::shared_ptr<const Template> Template::FromJson(std::string name, const Json& root, const Registry& registry) {
  if (!root.is_object()) {
    Debug::LogError("Template '" + name + "': not a JSON object");
    return nullptr;
  }
  if (!NestingWithin(root, kMaxJsonNesting)) {
    Debug::LogError(TooDeepLine(name));
    return nullptr;
  }
  return Load(std::move(name), std::make_shared<const Json>(root), registry);
}

std::shared_ptr<const Template> Template::Load(std::string name, std::shared_ptr<const Json> document,
                                               const Registry& registry) {
  std::shared_ptr<Template> result(new Template(std::move(name), document, registry));
  TemplateLoader(*result).Load(*document);
  return result;
}

}  // namespace engine
