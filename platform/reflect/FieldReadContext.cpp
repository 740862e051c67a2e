#include "platform/reflect/FieldReadContext.h"

#include "platform/log/Debug.h"

namespace engine {

FieldReadContext::FieldReadContext(const Registry& registry, IAssetResolver* assets)
    : mRegistry(&registry), mAssets(assets) {}

void FieldReadContext::PushField(std::string_view name) { mFieldStack.emplace_back(name); }
void FieldReadContext::PopField() {
  if (!mFieldStack.empty()) mFieldStack.pop_back();
}

std::string FieldReadContext::FieldPath() const {
  std::string path;
  for (const auto& part : mFieldStack) {
    if (!path.empty() && part.front() != '[') path += '.';
    path += part;
  }
  return path;
}

std::string FieldReadContext::Where() const {
  std::string where(mSource);
  if (!mObject.empty()) where += ", object '" + std::string(mObject) + "'";
  if (!mComponent.empty()) where += ", component '" + std::string(mComponent) + "'";
  std::string field = FieldPath();
  if (!field.empty()) where += ", field '" + field + "'";
  return where;
}

bool FieldReadContext::Fail(std::string_view message) const {
  Debug::LogError(Where() + ": " + std::string(message));
  return false;
}

bool FieldReadContext::DeferRef(std::string path, RefBinder bind) {
  if (mPathCheck) return mPathCheck(path) || Fail("no object at path '" + path + "'");
  mPending.push_back({std::move(path), Where(), std::move(bind)});
  return true;
}

}  // namespace engine
