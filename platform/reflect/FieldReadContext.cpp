#include "platform/reflect/FieldReadContext.h"

#include "platform/log/Debug.h"

namespace engine {

FieldReadContext::FieldReadContext(const Registry& registry, IAssetResolver* assets)
    : mRegistry(&registry), mAssets(assets) {}

void FieldReadContext::PushField(std::string_view name) { mLocation.fields.emplace_back(name); }
void FieldReadContext::PopField() {
  if (!mLocation.fields.empty()) mLocation.fields.pop_back();
}

namespace {

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string path;
  for (const auto& part : fields) {
    if (!path.empty() && part.front() != '[') path += '.';
    path += part;
  }
  return path;
}

}  // namespace

std::string FieldReadContext::FieldPath() const { return JoinFields(mLocation.fields); }

std::string FieldReadContext::Location::Text() const {
  std::string where(source);
  if (!object.empty()) where += ", object '" + std::string(object) + "'";
  if (!component.empty()) where += ", component '" + std::string(component) + "'";
  std::string field = JoinFields(fields);
  if (!field.empty()) where += ", field '" + field + "'";
  return where;
}

std::string FieldReadContext::Where() const { return mLocation.Text(); }

bool FieldReadContext::Fail(std::string_view message) const {
  Debug::LogError(Where() + ": " + std::string(message));
  return false;
}

bool FieldReadContext::DeferRef(std::string path, RefBinder bind) {
  if (mPathCheck) return mPathCheck(path) || Fail("no object at path '" + path + "'");
  mPending.push_back({std::move(path), mLocation, std::move(bind)});
  return true;
}

}  // namespace engine
