/*
 * Tracks the position of a read as a stack of field names, turned into text when an error or a
 * deferred reference needs it. References are either checked at once or stored with their binder
 * and location.
 */
#include "platform/reflect/FieldReadContext.h"

#include "platform/log/Debug.h"

namespace engine {

FieldReadContext::FieldReadContext(const Registry& registry, IAssetResolver* assets)
    : mRegistry(&registry), mAssets(assets) {}

void FieldReadContext::PushField(std::string_view name) { mFields.emplace_back(name); }
void FieldReadContext::PopField() {
  if (!mFields.empty()) mFields.pop_back();
}

namespace {

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string path;
  for (const auto& part : fields) {
    // An index part such as "[2]" joins without a dot. Parts after the first must not be empty,
    // since front() reads their first character.
    if (!path.empty() && part.front() != '[') path += '.';
    path += part;
  }
  return path;
}

}  // namespace

std::string FieldReadContext::FieldPath() const { return JoinFields(mFields); }

std::string FieldReadContext::Location::Text() const {
  std::string where(source);
  if (!object.empty()) where += ", object '" + std::string(object) + "'";
  if (!component.empty()) where += ", component '" + std::string(component) + "'";
  if (!field.empty()) where += ", field '" + field + "'";
  return where;
}

std::string FieldReadContext::Where() const {
  Location here = mLocation;
  here.field = FieldPath();
  return here.Text();
}

bool FieldReadContext::Fail(std::string_view message) const {
  Debug::LogError(Where() + ": " + std::string(message));
  return false;
}

bool FieldReadContext::DeferRef(std::string path, RefBinder bind) {
  // In checking mode the binder is dropped and the result tells whether the path exists.
  if (mPathCheck) return mPathCheck(path) || Fail("no object at path '" + path + "'");
  // The joined name of a field is short enough to need no allocation of its own.
  mPending.push_back({std::move(path), {mLocation.source, mLocation.object, mLocation.component, FieldPath()},
                      std::move(bind)});
  return true;
}

}  // namespace engine
