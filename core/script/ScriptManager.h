#pragma once
// The script manager: owns the game's script domain, made at start-up after the resource
// manager, and the managed script objects it tells "Update" every frame.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/script/IScriptClassInterface.h"
#include "core/script/ScriptInstance.h"
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/util/ParamsBind.h"
#include "platform/object/GameObject.h"

namespace vh {

class ScriptManager : public Singleton<ScriptManager>, public IManagerBase {
 public:
  struct ManagedScriptInfo {
    int mId = 0;  // records made after a release can share it
    ScriptInstance* scriptInstance = nullptr;
    std::shared_ptr<IScriptClassInterface> classInstance;
    std::string name;
    bool needUpdate = false;
    int Id() const { return mId; }
  };
  using ManagedScriptInfoPtr = std::shared_ptr<ManagedScriptInfo>;

  // Set on the start scene's object.
  std::string LogicScriptFilename;
  int DebugPort = 56000;
  bool UseHot = true;
  // The most memory the script domain may hold, in MiB.
  int ScriptMemoryLimitMB = 64;

  void Awake() override { mUseHot = UseHot; }
  void Initial() override;
  void Release() override {}
  void Update() override;
  void OnDestroy() override;

  ScriptInstance* DefaultScriptInstance() const { return mDefaultScriptInstance.get(); }
  const std::vector<ManagedScriptInfoPtr>& ManagedScriptList() const { return mManagedScriptList; }

  ManagedScriptInfoPtr CreateManagedScriptClass(ScriptInstance* scriptIns, const std::string& className,
                                                bool needUpdate, const ScriptArgs& paramList);
  // Tells the object "OnDestroy" and removes exactly this record.
  void ReleaseManagedScriptClass(const ManagedScriptInfoPtr& msInfo);

  // Helpers for scripts.
  static ParamsBind* GetParams(engine::GameObject* object, const std::string& name);
  // Entry id of the set's GameObjectParams; null (logged) outside the list.
  static engine::GameObject* GetGameObject(ParamsBind* pb, unsigned id);
  template <class T>
  static T* GetComponent(ParamsBind* pb, unsigned id) {
    engine::GameObject* object = GetGameObject(pb, id);
    return object ? object->GetComponent<T>() : nullptr;
  }
  static void DebugObject(const std::any& object);

 private:
  std::unique_ptr<ScriptInstance> mDefaultScriptInstance;
  bool mUseHot = true;
  std::vector<ManagedScriptInfoPtr> mManagedScriptList;
  // Records released while the frame's updates run, so that none of them is told "Update".
  std::vector<const ManagedScriptInfo*> mReleasedDuringUpdate;
  bool mUpdating = false;
};

}  // namespace vh
