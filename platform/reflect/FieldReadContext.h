#pragma once
// State of one read of fields from JSON: where we are (for error lines), the asset resolver,
// and the object references that can only be bound once the whole tree exists.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class IAssetResolver;
class Registry;

class FieldReadContext {
 public:
  // Binds a reference to the object found at its path (null when none); false when that
  // object lacks what the reference wants.
  using RefBinder = std::function<bool(GameObject* target)>;
  // Whether a path names an object of the template being loaded.
  using PathCheck = std::function<bool(std::string_view path)>;

  // Where a value was read, kept as parts: the text is made only for an error line.
  struct Location {
    std::string_view source;
    std::string_view object;
    std::string_view component;
    std::string field;  // "Inner.Items[2]"
    std::string Text() const;
  };

  struct PendingRef {
    std::string path;
    Location where;
    RefBinder bind;
  };

  FieldReadContext(const Registry& registry, IAssetResolver* assets);

  const Registry& registry() const { return *mRegistry; }
  IAssetResolver* assets() const { return mAssets; }

  // Names used in every error line: "Template 'Door', object 'Door/Knob', component 'Mover'"
  // (source is the first part, "Template 'Door'"). The texts must outlive the read.
  void SetLocation(std::string_view source, std::string_view objectPath, std::string_view componentName) {
    mLocation.source = source;
    mLocation.object = objectPath;
    mLocation.component = componentName;
  }
  void PushField(std::string_view name);
  void PopField();
  // "Inner.Items[2]"-style name of the field being read.
  std::string FieldPath() const;
  std::string Where() const;

  // Logs "<where>, field '<field>': <message>" as an error; returns false for the caller.
  bool Fail(std::string_view message) const;

  // With a path check (while loading) only checks that the path exists; otherwise keeps the
  // binder until the tree is built.
  bool DeferRef(std::string path, RefBinder bind);
  void SetPathCheck(PathCheck check) { mPathCheck = std::move(check); }
  // While loading, values are only checked: assets are not resolved, references not kept.
  bool checking() const { return static_cast<bool>(mPathCheck); }
  std::vector<PendingRef> TakePendingRefs() { return std::move(mPending); }

 private:
  const Registry* mRegistry;
  IAssetResolver* mAssets;
  Location mLocation;  // its field is made from mFields when asked for
  std::vector<std::string> mFields;
  PathCheck mPathCheck;
  std::vector<PendingRef> mPending;
};

// Names the field being read for the duration of a scope.
class FieldScope {
 public:
  FieldScope(FieldReadContext& context, std::string_view name) : mContext(context) { mContext.PushField(name); }
  ~FieldScope() { mContext.PopField(); }
  FieldScope(const FieldScope&) = delete;
  FieldScope& operator=(const FieldScope&) = delete;

 private:
  FieldReadContext& mContext;
};

}  // namespace engine
