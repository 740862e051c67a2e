/*
 * Makes a tree of game objects from a Template or from a live object, with one short-lived worker
 * per call: TemplateBuilder or LiveCopier. Both create objects through MakeObject, which keeps the
 * root inactive, and both need a second pass for references, since a reference may point to an
 * object that comes later in the tree. The builder sets fields while creating and binds the
 * pending paths afterwards; the copier creates the whole tree first and copies the fields
 * afterwards. The root's own active flag is applied last.
 */
#include "platform/reflect/Instantiate.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/reflect/FieldCopyContext.h"
#include "platform/reflect/FieldReadContext.h"
#include "platform/reflect/IAssetResolver.h"

namespace engine {
namespace {

// The root is made inactive so that nothing wakes before the tree is complete.
GameObject* MakeObject(std::string name, GameObject* parent, bool rect, bool isRoot, bool active,
                       std::size_t components, std::size_t children) {
  // One more than the components asked for: the transform sits in the same component list, which
  // is why CopyTree has to filter it out there.
  GameObject* object =
      GameObject::Create(std::move(name), parent, rect ? TransformKind::Rect : TransformKind::Plain, components + 1);
  if (!object) return nullptr;
  object->ReserveChildren(children);
  // A child takes its source's flag at once. For the root the flag is ignored here, and Build and
  // Copy apply it at their end.
  object->SetActive(isRoot ? false : active);
  return object;
}

class TemplateBuilder {
 public:
  // The template is held by reference, so it must outlive the builder.
  explicit TemplateBuilder(const Template& source)
      : mSource(source), mLabel("Template '" + source.name() + "'"), mContext(source.registry(), GetAssetResolver()) {}

  GameObject* Build(GameObject* parent) {
    const TemplateNode& top = mSource.root();
    mBuilt.reserve(mSource.objectCount());
    GameObject* root = Build(top, parent, true);
    if (!root) return nullptr;
    // The path gives a number and the number indexes mBuilt. An unknown path or a number past the
    // objects built ends as a null target; a target without the wanted component makes bind return
    // false. Either is logged, the other references are still bound, and the tree is returned.
    for (auto& ref : mContext.TakePendingRefs()) {
      std::optional<std::size_t> number = mSource.paths().Find(ref.path);
      GameObject* target = number && *number < mBuilt.size() ? mBuilt[*number] : nullptr;
      if (!target) Debug::LogError(ref.where.Text() + ": no object at path '" + ref.path + "'");
      else if (!ref.bind(target))
        Debug::LogError(ref.where.Text() + ": the object at path '" + ref.path +
                        "' has no component of the referenced type");
    }
    // Has to follow the binding loop, or components would wake with references still unset. An
    // inactive template gives an inactive root, left for the caller to activate.
    if (top.active) root->SetActive(true);
    return root;
  }

 private:
  GameObject* Build(const TemplateNode& node, GameObject* parent, bool isRoot) {
    GameObject* object =
        MakeObject(isRoot ? node.name + std::string(kCloneSuffix) : node.name, parent, node.rect, isRoot, node.active,
                   node.components.size(), node.children.size());
    if (!object) return nullptr;
    // Added before the children are built, so parents come first. A root with children A and B,
    // where A has a child C, gives root, A, C, B. The template's node array holds the same objects
    // as root, A, B, C, so its indexes do not fit here.
    mBuilt.push_back(object);
    Transform* transform = object->transform();
    if (node.rect) {
      // The cast holds because MakeObject was given the same node.rect and asked for a Rect
      // transform.
      auto* rect = static_cast<RectTransform*>(transform);
      rect->SetAnchorMin(node.anchorMin);
      rect->SetAnchorMax(node.anchorMax);
      rect->SetPivot(node.pivot);
      rect->SetAnchoredPosition(node.anchoredPosition);
      rect->SetSizeDelta(node.sizeDelta);
    } else {
      // A rect is placed by its anchors instead, so a localPosition given for a UI object is not
      // applied.
      transform->SetLocalPosition(node.localPosition);
    }
    transform->SetLocalRotation(node.localRotation);
    transform->SetLocalScale(node.localScale);
    for (const auto& entry : node.components) {
      Component* component = entry.type->AddTo(*object);
      if (!entry.enabled) component->SetEnabled(false);
      // The registry casts to the registered class. With several base classes that address can
      // differ from the Component pointer, so the fields must be read into this one.
      void* owner = entry.type->fieldOwner(component);
      mContext.SetLocation(mLabel, node.path, entry.type->name);
      for (const auto& [field, value] : entry.fields) {
        FieldScope scope(mContext, field->name);
        // The result is not checked: values that failed the loader's trial read never reached
        // entry.fields.
        field->read(owner, *value, mContext);
      }
    }
    for (const auto& child : node.children) Build(child, object, false);
    return object;
  }

  const Template& mSource;
  std::string mLabel;
  FieldReadContext mContext;
  std::vector<GameObject*> mBuilt;  // in the depth-first order the template numbers its objects
};

class LiveCopier {
 public:
  explicit LiveCopier(const Registry& registry) : mRegistry(registry), mContext(registry) {}

  GameObject* Copy(const GameObject& original, GameObject* parent) {
    GameObject* root = CopyTree(original, parent, true);
    if (!root) return nullptr;
    // By now mContext knows the copy of each object, transform and registered component, so a
    // field in the first child can be pointed at the copy of the last.
    for (const auto& copy : mCopies) {
      // fieldOwner takes a mutable pointer; the result goes straight back to const, so the source
      // is only read.
      const void* from = copy.type->fieldOwner(const_cast<Component*>(copy.source));
      void* to = copy.type->fieldOwner(copy.copy);
      for (const auto& field : copy.type->fields) field.copy(from, to, mContext);
    }
    if (original.activeSelf()) root->SetActive(true);
    return root;
  }

 private:
  struct CopiedComponent {
    const ComponentType* type;
    const Component* source;
    Component* copy;
  };

  GameObject* CopyTree(const GameObject& source, GameObject* parent, bool isRoot) {
    // Taken first: the copy may be going under the original itself.
    std::vector<const GameObject*> children;
    for (const auto& child : source.children())
      if (child->IsAlive()) children.push_back(child.get());
    std::vector<const Component*> components;
    // The transform is left out because MakeObject gives the copy its own. Destroyed components
    // are not copied.
    for (const auto& component : source.components())
      if (component.get() != source.transform() && component->IsAlive()) components.push_back(component.get());
    // Null for a plain transform. The same test picks the kind of the new transform, which makes
    // the static_cast below valid.
    const auto* sourceRect = dynamic_cast<const RectTransform*>(source.transform());
    GameObject* object = MakeObject(isRoot ? source.name() + std::string(kCloneSuffix) : source.name(), parent,
                                    sourceRect != nullptr, isRoot, source.activeSelf(), components.size(),
                                    children.size());
    if (!object) return nullptr;
    Transform* transform = object->transform();
    if (sourceRect) {
      auto* rect = static_cast<RectTransform*>(transform);
      rect->SetAnchorMin(sourceRect->anchorMin());
      rect->SetAnchorMax(sourceRect->anchorMax());
      rect->SetPivot(sourceRect->pivot());
      rect->SetAnchoredPosition(sourceRect->anchoredPosition());
      rect->SetSizeDelta(sourceRect->sizeDelta());
    } else {
      transform->SetLocalPosition(source.transform()->localPosition());
    }
    transform->SetLocalRotation(source.transform()->localRotation());
    transform->SetLocalScale(source.transform()->localScale());
    mContext.Add(&source, object);
    mContext.Add(source.transform(), transform);
    for (const Component* component : components) {
      // Looked up by the most derived type, so an unregistered subclass of a registered component
      // is left out, not copied as its base.
      const ComponentType* type = mRegistry.FindComponentOf(*component);
      if (!type) {
        Debug::LogError("Instantiate: a component of unregistered type " + std::string(typeid(*component).name()) +
                        " on '" + source.name() + "' is left out of the copy");
        continue;
      }
      Component* copy = type->AddTo(*object);
      if (!component->enabled()) copy->SetEnabled(false);
      mContext.Add(component, copy);
      mCopies.push_back({type, component, copy});
    }
    for (const GameObject* child : children) CopyTree(*child, object, false);
    return object;
  }

  const Registry& mRegistry;
  FieldCopyContext mContext;
  std::vector<CopiedComponent> mCopies;
};

}  // namespace

GameObject* Instantiate(const Template& source, GameObject* parent) { return TemplateBuilder(source).Build(parent); }

GameObject* Instantiate(const GameObject& original, GameObject* parent, const Registry& registry) {
  return LiveCopier(registry).Copy(original, parent);
}

}  // namespace engine
