/*
 * Turns JSON text, or a JSON tree already in memory, into a Template whose nodes, components and
 * fields lie in three flat arrays joined by spans. Parse tries simdjson first and falls back to
 * nlohmann, while FromJson copies the caller's tree. Both end in TemplateLoader::Load, which walks
 * the source three times: to count, to read the nodes, and to read the components once all paths
 * are known. The three walks must agree on which nodes exist, because spans and node pointers are
 * taken while the arrays are still being filled.
 */
#include "platform/reflect/Template.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/JsonFastReader.h"
#include "platform/data/SimdParser.h"
#include "platform/data/JsonNesting.h"
#include "platform/log/Debug.h"
#include "platform/reflect/FieldReadContext.h"
#include "platform/reflect/TemplateSource.h"
#include "platform/reflect/TemplateValues.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;
// Deeper trees are refused: they come from outside and the loader recurses per level.
constexpr int kMaxDepth = 256;

// Measured without recursion, before the tree is copied or walked.
bool NestingWithin(const Json& root, int maxDepth) {
  // Each entry holds a value and the number of arrays and objects around it. With maxDepth 2,
  // [[1]] passes: the inner array has depth 1, and 1 + 1 is not above 2. [[[]]] fails, as its
  // innermost array gives 2 + 1 = 3. Plain values add no level.
  std::vector<std::pair<const Json*, int>> open{{&root, 0}};
  while (!open.empty()) {
    // Copied out, because pop_back and emplace_back invalidate references into the vector.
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
  // The target must already hold its name and registry, which the label and the context take from
  // it. No asset resolver is given here; TemplateBuilder passes one when it reads the fields into
  // real components. values is null when the source is a tree whose values can be pointed at in
  // place.
  TemplateLoader(Template& target, TemplateValues* values)
      : mTemplate(target),
        mValues(values),
        mLabel("Template '" + target.mName + "'"),
        mContext(*target.mRegistry, nullptr) {}

  template <class Source>
  void Load(const Source& root) {
    // Counted first, so the nodes never move and each one's children can lie side by side;
    // the other arrays are each made once, at their full size.
    Counts counts;
    Count(root, 0, counts);
    mTemplate.mNodes.reserve(counts.nodes);
    mTemplate.mComponents.reserve(counts.components);
    mFieldRanges.reserve(counts.components);
    mComponentRanges.reserve(counts.nodes);
    mTemplate.mFields.reserve(counts.fields);
    mTemplate.mNodes.emplace_back();
    // The root falls back to the template's name, while unnamed children become "GameObject". An
    // empty parent path marks the root.
    ReadNode(root, mTemplate.mNodes.front(), mTemplate.mName, "", 0);
    // References are checked once every object is known.
    mTemplate.mPaths.Build(mTemplate.root(), mTemplate.mNodes.size());
    // From here on the trial read of a field can check a path, even one that names an object later
    // in the document.
    mContext.SetPathCheck([this](std::string_view path) { return mTemplate.mPaths.Find(path).has_value(); });
    ReadComponents(root, mTemplate.mNodes.front(), 0);
    // The component and field arrays are complete: the views into them can be made.
    for (std::size_t i = 0; i < mTemplate.mComponents.size(); ++i)
      mTemplate.mComponents[i].fields = View(mTemplate.mFields, mFieldRanges[i]);
    for (const auto& [node, range] : mComponentRanges) node->components = View(mTemplate.mComponents, range);
  }

 private:
  using Range = std::pair<std::size_t, std::size_t>;  // first, count

  template <class T>
  static std::span<const T> View(const std::vector<T>& all, Range range) {
    return {all.data() + range.first, range.second};
  }

  struct Counts {
    std::size_t nodes = 0;
    std::size_t components = 0;  // at most
    std::size_t fields = 0;      // at most
  };

  // As many nodes as ReadNode makes (every element of a "children" array, down to kMaxDepth),
  // and as many components and fields as ReadComponents could keep.
  template <class Source>
  static void Count(const Source& node, int depth, Counts& counts) {
    // {"components": [{"type": "Mover", "fields": {"Speed": 2.5, "Other": 1}}], "children": [{},
    // 7]} counts 3 nodes, 1 component and 2 fields. The 7 counts because ReadNode makes a node for
    // it too; if "Other" is no field of Mover, one reserved field stays unused.
    ++counts.nodes;
    if (!node.IsObject()) return;
    if (auto list = node.Find("components"); list && list->IsArray())
      list->EachElement([&](const Source& entry) {
        ++counts.components;
        if (!entry.IsObject()) return;
        if (auto fields = entry.Find("fields"); fields && fields->IsObject()) counts.fields += fields->MemberCount();
      });
    // Has to match the depth test in ReadNode. A lower count here would let resize move nodes that
    // are already pointed to.
    if (depth >= kMaxDepth) return;
    if (auto children = node.Find("children"); children && children->IsArray())
      children->EachElement([&](const Source& child) { Count(child, depth + 1, counts); });
  }

  // One component of each type takes the values tried while loading: a value reads the same
  // whatever the component held before.
  Component* Scratch(const ComponentType& type) {
    // Types are matched by address, as the registry keeps one entry per type. The component is on
    // the heap, so the returned pointer stays good when mScratch grows.
    for (const auto& [kind, component] : mScratch)
      if (kind == &type) return component.get();
    return mScratch.emplace_back(&type, type.create()).second.get();
  }

  bool Fail(const std::string& path, std::string_view message) {
    Debug::LogError(mLabel + ", object '" + path + "': " + std::string(message));
    return false;
  }

  // A missing key leaves out as it was, without a message. out is written only after the whole
  // array has passed, so [1, "a", 3] changes nothing. v starts at zero: with two to three numbers
  // allowed, [1, 2] gives (1, 2, 0). maxCount may not exceed the four slots of v.
  template <class V, class Source>
  void ReadVector(const Source& object, const char* key, V& out, const std::string& path, std::size_t minCount,
                  std::size_t maxCount) {
    auto found = object.Find(key);
    if (!found) return;
    const std::size_t count = found->IsArray() ? found->Size() : 0;
    if (!found->IsArray() || count < minCount || count > maxCount) {
      Fail(path, std::string("'") + key + "' is not an array of " + std::to_string(minCount) + " numbers");
      return;
    }
    float v[4] = {};
    bool numbers = true;
    std::size_t i = 0;
    found->EachElement([&](const Source& element) {
      // The walk goes on after a bad element, so the flag turns the remaining calls into no-ops.
      if (!numbers) return;
      if (!element.IsNumber()) numbers = false;
      else v[i++] = element.Float();
    });
    if (!numbers) {
      Fail(path, std::string("'") + key + "' holds a value that is not a number");
      return;
    }
    if constexpr (std::is_same_v<V, Vector2>) out = {v[0], v[1]};
    else out = {v[0], v[1], v[2]};
  }

  // The number of elements picks the meaning: [0, 90, 0] is read as Euler angles, [0, 0, 0, 1] as
  // a quaternion taken as written. The size is checked before v is filled, so it cannot overrun.
  // One bad element drops the whole rotation and the node keeps its default.
  template <class Source>
  void ReadRotation(const Source& rotation, TemplateNode& out) {
    float v[4] = {};
    std::size_t count = 0;
    bool numbers = rotation.IsArray() && (rotation.Size() == 3 || rotation.Size() == 4);
    if (numbers)
      rotation.EachElement([&](const Source& element) {
        numbers = numbers && element.IsNumber();
        if (numbers) v[count++] = element.Float();
      });
    if (!numbers) Fail(out.path, "'localRotation' is not a quaternion [x, y, z, w] or Euler angles [x, y, z]");
    else if (count == 4) out.localRotation = {v[0], v[1], v[2], v[3]};
    else out.localRotation = Quaternion::Euler(v[0], v[1], v[2]);
  }

  template <class Source>
  void ReadTransform(const Source& node, TemplateNode& out) {
    // An object may have both "transform" and "rect". The builder then takes rotation and scale
    // from the first and the placing from the second.
    if (auto transform = node.Find("transform")) {
      if (!transform->IsObject()) {
        Fail(out.path, "'transform' is not an object");
      } else {
        ReadVector(*transform, "localPosition", out.localPosition, out.path, 2, 3);
        ReadVector(*transform, "localScale", out.localScale, out.path, 2, 3);
        if (auto rotation = transform->Find("localRotation")) ReadRotation(*rotation, out);
      }
    }
    if (auto rect = node.Find("rect")) {
      if (!rect->IsObject()) {
        Fail(out.path, "'rect' is not an object");
        return;
      }
      // Set before the vectors are read, so an empty "rect", or one with bad values, still makes a
      // UI object with default values.
      out.rect = true;
      ReadVector(*rect, "anchorMin", out.anchorMin, out.path, 2, 2);
      ReadVector(*rect, "anchorMax", out.anchorMax, out.path, 2, 2);
      ReadVector(*rect, "pivot", out.pivot, out.path, 2, 2);
      ReadVector(*rect, "anchoredPosition", out.anchoredPosition, out.path, 2, 2);
      ReadVector(*rect, "sizeDelta", out.sizeDelta, out.path, 2, 2);
    }
  }

  // Names, flags, transforms and children first; components need the whole tree for references.
  template <class Source>
  void ReadNode(const Source& node, TemplateNode& out, const std::string& defaultName, const std::string& parentPath,
                int depth) {
    // Counts elements that are not objects too, so it equals the number of nodes; TemplateBuilder
    // sizes its list by it.
    ++mTemplate.mObjectCount;
    out.name = defaultName;
    if (!node.IsObject()) {
      // A 7 among the children of "Door" is reported at "Door/?" and stays as an empty node with
      // the path "Door/GameObject". Dropping it would put the later walk over the components out
      // of step with the nodes.
      Fail(parentPath.empty() ? defaultName : parentPath + "/?", "an object of the template is not a JSON object");
      out.path = parentPath.empty() ? out.name : parentPath + "/" + out.name;  // still found by its path
      return;
    }
    if (auto name = node.Find("name")) {
      if (name->IsString()) out.name = name->Text();
      else Fail(parentPath, "'name' is not a text");
    }
    // The root's path is its bare name and the others add a slash: "Door", then "Door/Hinge".
    // Siblings with the same name get the same path.
    out.path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
    if (auto active = node.Find("active")) {
      if (active->IsBool()) out.active = active->Bool();
      else Fail(out.path, "'active' is not true or false");
    }
    ReadTransform(node, out);
    auto children = node.Find("children");
    if (!children) return;
    if (!children->IsArray()) {
      Fail(out.path, "'children' is not an array");
      return;
    }
    // The root has depth 0, so objects at depth kMaxDepth are still kept and only their children
    // are dropped. The rest of the template loads.
    if (depth >= kMaxDepth) {
      Fail(out.path, "objects nested too deep; children left out");
      return;
    }
    std::vector<TemplateNode>& nodes = mTemplate.mNodes;
    const std::size_t first = nodes.size();
    // All siblings get their slots before any of them is read, so grandchildren land behind them.
    // For a root with children A and B, and C under A, the order is root, A, B, C. The references
    // to out held by outer calls stay valid only because the capacity was reserved.
    nodes.resize(first + children->Size());  // within the counted capacity: nothing moves
    out.children = View(nodes, {first, nodes.size() - first});
    std::size_t i = first;
    children->EachElement([&](const Source& child) { ReadNode(child, nodes[i++], "GameObject", out.path, depth + 1); });
  }

  // Walks the source again in step with the nodes ReadNode made. A node's own components are all
  // added before its children are visited, so they form one unbroken range.
  template <class Source>
  void ReadComponents(const Source& node, TemplateNode& out, int depth) {
    if (!node.IsObject()) return;
    if (auto list = node.Find("components")) {
      if (!list->IsArray()) {
        Fail(out.path, "'components' is not an array");
      } else {
        const std::size_t first = mTemplate.mComponents.size();
        list->EachElement([&](const Source& entry) { ReadComponent(entry, out); });
        // Skipped entries take no slot: a list of three with one unknown type gives a count of 2.
        // The index range is kept here and turned into a span at the end of Load.
        mComponentRanges.emplace_back(&out, Range{first, mTemplate.mComponents.size() - first});
      }
    }
    auto children = node.Find("children");
    // In these cases ReadNode left out.children unset, so the pointer subtraction below would have
    // no start within the node array.
    if (!children || !children->IsArray() || depth >= kMaxDepth) return;
    std::size_t i = 0;
    std::vector<TemplateNode>& nodes = mTemplate.mNodes;
    // The span gives only const access, so its start is turned back into an index to reach the
    // nodes for writing.
    const std::size_t first = static_cast<std::size_t>(out.children.data() - nodes.data());
    children->EachElement([&](const Source& child) { ReadComponents(child, nodes[first + i++], depth + 1); });
  }

  template <class Source>
  void ReadComponent(const Source& entry, TemplateNode& out) {
    if (!entry.IsObject()) {
      Fail(out.path, "a component entry is not an object; skipped");
      return;
    }
    auto typeName = entry.Find("type");
    if (!typeName || !typeName->IsString()) {
      Fail(out.path, "a component has no \"type\"; skipped");
      return;
    }
    const std::string_view name = typeName->Text();
    const ComponentType* type = mTemplate.mRegistry->FindComponent(name);
    if (!type) {
      Fail(out.path, "unknown component type '" + std::string(name) + "'; skipped");
      return;
    }
    TemplateComponent component;
    component.type = type;
    // The fields kept for this component run from here to the array's end. If 10 fields are stored
    // and one of three new ones passes, the range becomes first 10, count 1.
    const std::size_t firstField = mTemplate.mFields.size();
    if (auto enabled = entry.Find("enabled")) {
      if (enabled->IsBool()) component.enabled = enabled->Bool();
      else Fail(out.path, "component '" + std::string(name) + "': 'enabled' is not true or false");
    }
    if (auto fields = entry.Find("fields")) {
      if (!fields->IsObject()) {
        Fail(out.path, "component '" + std::string(name) + "': 'fields' is not an object");
      } else {
        // Each value is tried on a scratch component, so bad ones are reported once, here.
        void* owner = type->fieldOwner(Scratch(*type));
        mContext.SetLocation(mLabel, out.path, name);
        fields->EachMember([&](std::string_view key, const Source& value) {
          FieldScope scope(mContext, key);
          const FieldInfo* field = type->FindField(key);
          if (!field) {
            mContext.Fail("unknown field; skipped");
            return;
          }
          // A bad value is logged by its reader and the field keeps its default.
          const Json& held = value.Hold(mValues);
          // The address of the value is stored, not a copy, so it must outlive the loader; the
          // template's mValues keeps it alive. TemplateBuilder reads the same value again for each
          // object it makes.
          if (field->read(owner, held, mContext)) mTemplate.mFields.emplace_back(field, &held);
        });
      }
    }
    // Added together with its range below, so index i means the same component in both arrays when
    // Load joins them.
    mTemplate.mComponents.push_back(component);
    mFieldRanges.emplace_back(firstField, mTemplate.mFields.size() - firstField);
  }

  Template& mTemplate;
  TemplateValues* mValues;  // field values built from a flat document
  std::vector<std::pair<const ComponentType*, std::unique_ptr<Component>>> mScratch;
  // The node pointers rely on mNodes never moving. A node without a component list has no entry
  // here and keeps its default.
  std::vector<std::pair<TemplateNode*, Range>> mComponentRanges;
  std::vector<Range> mFieldRanges;  // of each component, in order
  std::string mLabel;
  FieldReadContext mContext;
};

// The registry is kept by pointer and must outlive the template. The values are shared and
// untyped, since they may be a whole document or a TemplateValues.
Template::Template(std::string name, std::shared_ptr<const void> values, const Registry& registry)
    : mName(std::move(name)), mValues(std::move(values)), mRegistry(&registry) {}

Template::~Template() = default;

std::shared_ptr<const Template> Template::Parse(std::string name, std::string_view jsonText, const Registry& registry) {
  {
    // A simdjson element refers to memory owned by its parser, so root may be used only within
    // this block. What the template keeps goes into values instead.
    SimdParser parser;
    simdjson::dom::element root;
    if (parser.Parse(jsonText, root)) {
      // The text was valid JSON, so there is no point in trying the other parser.
      if (!root.is_object()) {
        Debug::LogError("Template '" + name + "': not a JSON object");
        return nullptr;
      }
      auto values = std::make_shared<TemplateValues>();
      // The constructor is private, which std::make_shared could not reach.
      std::shared_ptr<Template> result(new Template(std::move(name), values, registry));
      TemplateLoader(*result, values.get()).Load(SimdSource(root));
      // Comes after Load, which is what adds the field values.
      values->Seal();
      return result;
    }
  }
  // What the SIMD reader refuses goes the library's way, with the result or error it always had.
  bool tooDeep = false;
  auto document = std::make_shared<Json>(JsonFastReader::Parse(jsonText, &tooDeep));
  // Tested before the document itself, so text that nests too deeply gets its own message.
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
  // The template points into this copy, so the caller may change or drop its tree afterwards.
  return Load(std::move(name), std::make_shared<const Json>(root), registry);
}

std::shared_ptr<const Template> Template::Load(std::string name, std::shared_ptr<const Json> document,
                                               const Registry& registry) {
  // The document is shared with the template, not moved into it, because the loader still reads it
  // on the next line. No TemplateValues is needed: the fields point straight into the document.
  std::shared_ptr<Template> result(new Template(std::move(name), document, registry));
  TemplateLoader(*result, nullptr).Load(TreeSource(*document));
  return result;
}

}  // namespace engine
