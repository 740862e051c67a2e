/*
 * Brings up the global object in three steps, each a frame apart, and afterwards serves passwords,
 * JSON storage and pause events. Awake installs the password keys first, because Startup needs the
 * store key to open the storage. Managers are collected in the first step and initialised in the
 * second, followed by the start-up procedure, whose Do runs in the third. The keys are shared by
 * the whole process, while managers, receivers and storage belong to the object.
 */
#include "core/startup/GlobalObjects.h"

#include <optional>

#include "core/events/ActionDispatcher.h"
#include "core/startup/IStartupServices.h"
#include "core/storage/XmlPersistentEncrypt.h"
#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"
#include "platform/log/Debug.h"
#include "platform/loop/ClockSource.h"
#include "platform/loop/TaskRunner.h"
#include "platform/math/Random.h"

namespace vh {
namespace {

// Key material is fixed for the life of the process once a start scene has set it.
struct InstalledKeys {
  // Empty until Install accepts a valid key; the password getters test for that before they build
  // anything.
  std::optional<PasswordKey> store;
  std::optional<PasswordKey> player;
};
InstalledKeys& Keys() {
  static InstalledKeys keys;
  return keys;
}

bool SameKey(const PasswordKey& a, const PasswordKey& b) {
  return a.table == b.table && a.multiplier == b.multiplier && a.offset == b.offset;
}

// The first valid key fills the slot. The same key again passes silently, so another start scene
// may repeat it, while a different or invalid key is logged and leaves the slot as it was.
void Install(std::optional<PasswordKey>& slot, const PasswordKey& key, const char* what) {
  if (!key.IsValid()) {
    engine::Debug::LogError(std::string("The start scene sets no valid ") + what + " password key.");
    return;
  }
  if (!slot) slot = key;
  else if (!SameKey(*slot, key)) engine::Debug::LogError(std::string("The ") + what + " password key cannot change once set.");
}

}  // namespace

void GlobalObjects::Awake() {
  InstallPasswordKeys();
  if (IStartupServices* services = IStartupServices::Get()) services->InitialComponent(gameObject());
  engine::StartCoroutine(this, Startup());
}

void GlobalObjects::InstallPasswordKeys() {
  Install(Keys().store, StorePasswordKey, "store");
  Install(Keys().player, PlayerPasswordKey, "player");
}

engine::Task GlobalObjects::Startup() {
  // Step 1, inside the creation call. The main-thread queue exists before anything that could
  // post to it from another thread starts.
  ActionDispatcher::GetSingleton();
  engine::Application::SetTargetFrameRate(60);
  std::int64_t ms = engine::WallClock::UnixMillis();
  // The remainder keeps the sign of ms, so 1000 is added and the remainder taken again to get a
  // seed from 0 to 999. A time ending in 234 gives 234, and -1 gives 999.
  engine::Random::InitState(static_cast<int>(((ms % 1000) + 1000) % 1000));
  mEventHandler = std::make_unique<EventHandler>();
  CollectManagers();
  co_await engine::NextFrame{};

  // Step 2.
  std::string password = GetStorePassword();
  // Without a store key the password is empty and no storage is made; SaveJson then returns false
  // and LoadJson an empty value.
  if (!mPersistent && !password.empty()) mPersistent = std::make_unique<XmlPersistentEncrypt>(PersistName, password);
  if (IStartupServices* services = IStartupServices::Get()) mPlatformUtil.Reset(services->AddPlatformUtil(gameObject()));
  for (auto& manager : mManagers)
    if (IManagerBase* m = manager.get()) m->Initial();
  // Comes after the managers' Initial, so the procedure can use them from its own.
  if (ProcedureBase* startup = StartupProcedure.get()) startup->Initial();
  co_await engine::NextFrame{};

  // Step 3.
  engine::Debug::Log(std::string(kDeviceNameLog) + engine::SystemInfo::deviceName());
  // Follows one frame after Initial, whether or not work that Initial started has finished.
  if (ProcedureBase* startup = StartupProcedure.get()) startup->Do();
}

void GlobalObjects::CollectManagers() {
  // Cleared first, so collecting again does not list a manager twice.
  mManagers.clear();
  for (IManagerBase* manager : gameObject()->GetComponentsInChildren<IManagerBase>(false)) mManagers.emplace_back(manager);
}

void GlobalObjects::OnDestroy() {
  // Same order as Initial.
  for (auto& manager : mManagers)
    if (IManagerBase* m = manager.get()) m->Release();
}

void GlobalObjects::OnApplicationPause(bool paused) {
  auto receivers = mApplicationEventList;  // a receiver may unregister while told
  // Since the pass runs over the copy, a receiver unregistered meanwhile can still get this event,
  // and one registered meanwhile waits for the next.
  for (auto& receiver : receivers) {
    if (IApplicationEvent* r = receiver.get()) {
      if (paused) r->ApplicationPause();
      else r->ApplicationResume();
    }
  }
  engine::Debug::Log(paused ? kApplicationPauseLog : kApplicationResumeLog);
}

std::string GlobalObjects::GetStorePassword() {
  if (!Keys().store) {
    engine::Debug::LogError("The store password key is not set.");
    return {};
  }
  return PasswordBuilder::Build(*Keys().store);
}

// An empty result means that no key is installed, so a caller has to check for it before using the
// password.
std::string GlobalObjects::GetPlayerFilePassword(const std::string& id) {
  if (!Keys().player) {
    engine::Debug::LogError("The player password key is not set.");
    return {};
  }
  return PasswordBuilder::BuildForAccount(*Keys().player, id);
}

// Duplicates are not filtered: a receiver added twice is told twice and has to be unregistered
// twice.
void GlobalObjects::RegisterApplicationEvent(IApplicationEvent* receiver) {
  if (receiver) mApplicationEventList.emplace_back(receiver);
}

void GlobalObjects::UnregisterApplicationEvent(IApplicationEvent* receiver) {
  for (auto it = mApplicationEventList.begin(); it != mApplicationEventList.end(); ++it) {
    if (it->get() == receiver) {
      // Erasing invalidates the iterator, so the loop must end here; one call removes one entry.
      mApplicationEventList.erase(it);
      return;
    }
  }
}

bool GlobalObjects::SaveJson(const std::string& key, const engine::JsonData& value) {
  if (!mPersistent) return false;
  return mPersistent->SaveData<std::string>(key, value.ToJson());
}

// No storage, no text under the key and text that does not parse all give an empty value. Only the
// last is logged here, so a caller cannot tell them apart by the result.
engine::JsonData GlobalObjects::LoadJson(const std::string& key) {
  if (!mPersistent) return {};
  auto text = mPersistent->LoadDataString(key);
  if (!text) return {};
  auto parsed = engine::JsonData::Parse(*text);
  if (!parsed.Ok()) {
    engine::Debug::LogError("Stored JSON under " + key + " does not parse: " + parsed.error);
    return {};
  }
  return std::move(*parsed.value);
}

}  // namespace vh
