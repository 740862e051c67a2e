/*
 * Owns the default script domain and the list of managed script objects, and drives their Update
 * and OnDestroy calls. Create adds a record, Update walks a copy of the list, and Release calls
 * OnDestroy and takes the record out. Scripts may create or release records while Update runs,
 * which mUpdating and mReleasedDuringUpdate account for. The remaining methods are helpers for
 * looking up bound parameters and logging values.
 */
#include "core/script/ScriptManager.h"

#include <algorithm>

#include "core/script/ScriptLogText.h"
#include "platform/log/Debug.h"

namespace vh {

namespace text = script_text;

void ScriptManager::Initial() {
  // Turns megabytes into bytes: 64 gives 67108864. The cast comes before the shift because 2048
  // would already overflow a 32-bit int.
  mDefaultScriptInstance = std::make_unique<ScriptInstance>(LogicScriptFilename, mUseHot, DebugPort,
                                                            static_cast<long long>(ScriptMemoryLimitMB) << 20);
}

void ScriptManager::Update() {
  if (mManagedScriptList.empty()) return;
  // The copy keeps the walk valid when a script changes the list, and keeps each record alive
  // until the end of this method. Records added meanwhile get their first call in the next Update.
  const std::vector<ManagedScriptInfoPtr> snapshot = mManagedScriptList;
  mUpdating = true;
  for (const ManagedScriptInfoPtr& record : snapshot) {
    if (!record->needUpdate || !record->classInstance) continue;
    // A record released earlier in this pass is still in the snapshot; without this test its
    // Update would run after its OnDestroy.
    if (!mReleasedDuringUpdate.empty() &&
        std::find(mReleasedDuringUpdate.begin(), mReleasedDuringUpdate.end(), record.get()) !=
            mReleasedDuringUpdate.end())
      continue;
    record->classInstance->CallInstanceFunction(text::kUpdate, {});
  }
  mUpdating = false;
  // The raw pointers are dropped while the snapshot still holds their records, so none can match a
  // later record at a reused address.
  mReleasedDuringUpdate.clear();
}

void ScriptManager::OnDestroy() {
  // The list is emptied before any script runs, so handlers that create or release records do not
  // disturb this loop.
  const std::vector<ManagedScriptInfoPtr> records = std::move(mManagedScriptList);
  mManagedScriptList.clear();
  for (const ManagedScriptInfoPtr& record : records)
    if (record->classInstance) record->classInstance->CallInstanceFunction(text::kOnDestroy, {});
}

ScriptManager::ManagedScriptInfoPtr ScriptManager::CreateManagedScriptClass(ScriptInstance* scriptIns,
                                                                           const std::string& className,
                                                                           bool needUpdate,
                                                                           const ScriptArgs& paramList) {
  auto record = std::make_shared<ManagedScriptInfo>();
  // The list size plus one, not a unique key: with records 1, 2 and 3, releasing the first makes
  // the next id 3 again.
  record->mId = static_cast<int>(mManagedScriptList.size()) + 1;
  record->scriptInstance = scriptIns;
  record->name = className;
  record->needUpdate = needUpdate;
  // Runs the script's constructor before the record joins the list, so records made inside that
  // constructor stand ahead of this one. The instance is null when scripts are off.
  record->classInstance = scriptIns ? scriptIns->CreateScriptClass(className, paramList) : nullptr;
  mManagedScriptList.push_back(record);
  return record;
}

void ScriptManager::ReleaseManagedScriptClass(const ManagedScriptInfoPtr& msInfo) {
  if (!msInfo) return;
  // OnDestroy runs while the record is still listed.
  if (msInfo->classInstance) msInfo->classInstance->CallInstanceFunction(text::kOnDestroy, {});
  // By identity: ids repeat after releases.
  auto found = std::find(mManagedScriptList.begin(), mManagedScriptList.end(), msInfo);
  if (found == mManagedScriptList.end()) return;
  mManagedScriptList.erase(found);
  // Needed only during Update, whose snapshot still contains the record.
  if (mUpdating) mReleasedDuringUpdate.push_back(msInfo.get());
}

ParamsBind* ScriptManager::GetParams(engine::GameObject* object, const std::string& name) {
  if (!object) return nullptr;
  for (ParamsBind* params : object->GetComponents<ParamsBind>())
    if (params->ParamsName == name) return params;
  return nullptr;
}

engine::GameObject* ScriptManager::GetGameObject(ParamsBind* pb, unsigned id) {
  if (!pb) return nullptr;
  // With three entries the valid ids are 0 to 2; a negative number converted to unsigned becomes
  // large and is refused here too.
  if (id >= pb->GameObjectParams.size()) {
    engine::Debug::LogError(std::string(text::kNoParamsEntry) + std::to_string(id));
    return nullptr;
  }
  return pb->GameObjectParams[id].get();
}

// Picks the text by the exact type held, since any_cast does not convert: a plain int, for
// example, falls through to the type name. An empty value, or a handle to neither a game object
// nor a component, is logged as "null".
void ScriptManager::DebugObject(const std::any& object) {
  std::string description = "null";
  if (!object.has_value()) {
  } else if (const auto* textValue = std::any_cast<std::string>(&object)) {
    description = *textValue;
  } else if (const auto* number = std::any_cast<std::int64_t>(&object)) {
    description = std::to_string(*number);
  } else if (const auto* real = std::any_cast<double>(&object)) {
    description = std::to_string(*real);
  } else if (const auto* flag = std::any_cast<bool>(&object)) {
    description = *flag ? "True" : "False";
  } else if (const auto* handle = std::any_cast<engine::Ref<engine::Object>>(&object)) {
    if (auto* go = dynamic_cast<engine::GameObject*>(handle->get())) description = go->name();
    else if (auto* component = dynamic_cast<engine::Component*>(handle->get()))
      description = component->gameObject()->name() + " (" + typeid(*component).name() + ")";
  } else {
    description = object.type().name();
  }
  engine::Debug::Log(description);
}

}  // namespace vh
