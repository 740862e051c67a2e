#pragma once
// The root object of the start scene: starts the managers, opens the settings store, runs the
// start-up procedures, and tells pause and resume to the registered receivers.
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/startup/IApplicationEvent.h"
#include "core/base/IManagerBase.h"
#include "core/startup/IPlatformUtil.h"
#include "core/startup/PasswordBuilder.h"
#include "core/startup/ProcedureBase.h"
#include "core/base/Singleton.h"
#include "core/storage/IPersistent.h"
#include "platform/data/JsonData.h"
#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace vh {

inline constexpr const char* kDeviceNameLog = "DeviceName: ";
inline constexpr const char* kApplicationPauseLog = "Application pause.";
inline constexpr const char* kApplicationResumeLog = "Application resume.";

class GlobalObjects : public Singleton<GlobalObjects> {
 public:
  // Values of the start scene.
  std::string GameVersion;
  std::string GlobalWebConfigPath;
  engine::Ref<engine::Component> EventySystem;
  engine::Ref<engine::GameObject> UIRoot;
  engine::Ref<engine::GameObject> SceneRoot;
  engine::Ref<engine::GameObject> MainCamera;
  std::string PersistName;
  engine::Ref<ProcedureBase> StartupProcedure;
  engine::Ref<ProcedureBase> GameProcedure;
  // Key material of the two password builders.
  PasswordKey StorePasswordKey;
  PasswordKey PlayerPasswordKey;

  // Step 1 of start-up runs when the object is created.
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  IPersistent* Persistent() const { return mPersistent.get(); }
  // Tests and tools may open the store themselves.
  void SetPersistent(std::unique_ptr<IPersistent> persistent) { mPersistent = std::move(persistent); }
  IPlatformUtil* PlatformUtil() const { return mPlatformUtil.get(); }
  void SetPlatformUtil(IPlatformUtil* util) { mPlatformUtil.Reset(util); }
  const std::string& GetWebConfigPath() const { return GlobalWebConfigPath; }
  static std::string GetPlatformVersionFilename() { return "androidVersion.json"; }

  static std::string GetStorePassword();
  static std::string GetPlayerFilePassword(const std::string& id);

  void RegisterApplicationEvent(IApplicationEvent* receiver);
  void UnregisterApplicationEvent(IApplicationEvent* receiver);

  bool SaveJson(const std::string& key, const engine::JsonData& value);
  engine::JsonData LoadJson(const std::string& key);

  const std::vector<engine::Ref<IManagerBase>>& Managers() const { return mManagers; }
  // A global hub made at start-up; nothing registers on it or raises on it.
  EventHandler* GetEventHandler() const { return mEventHandler.get(); }

 private:
  engine::Task Startup();
  void CollectManagers();
  void InstallPasswordKeys();

  std::vector<engine::Ref<IManagerBase>> mManagers;
  std::unique_ptr<EventHandler> mEventHandler;
  engine::Ref<IPlatformUtil> mPlatformUtil;
  std::unique_ptr<IPersistent> mPersistent;
  std::vector<engine::Ref<IApplicationEvent>> mApplicationEventList;
};

}  // namespace vh
