/*
 * Settles which record the player starts with and reports it through one shared State. Start tries
 * the device's save first, then finishes at once, asks in the conflict window or fetches from the
 * server; each way to a record ends in Finish, which sets the flag that Wait polls. Wait, not the
 * loader, runs the fix-up and the loaded handler, so both see the complete outcome. A new Start
 * replaces the State, so waits and window answers from an earlier one have no effect.
 */
#include "player/login/PlayerLoader.h"

#include "core/net/GameServer.h"
#include "core/storage/IPersistent.h"
#include "platform/log/Debug.h"
#include "player/data/IPlayerDevice.h"
#include "player/data/Player.h"
#include "player/data/PlayerSaveFile.h"
#include "player/data/PlayerText.h"
#include "player/legacy/LegacyPlayerData.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

constexpr const char* kServerLoadSuccess = "Load server playerData success.";
constexpr std::string_view kServerCopySuffix = ".server";

// Shows a message box and waits until it has closed (at once when none opened).
engine::Task ShowBoxAndWait(int textId) {
  auto closed = std::make_shared<bool>(false);
  const bool shown = MsgBox::Show(textId, [closed] { *closed = true; }) != nullptr;
  if (shown) {
    engine::WaitUntil boxClosed([closed] { return *closed; });
    co_await boxClosed;
  }
}

}  // namespace

// Answers false while no copy is in use; the first time one is, runs the fix-up and the
// loaded handler. A wait whose player is gone keeps waiting.
class PlayerLoader::Wait final : public engine::WaitObject {
 public:
  Wait(std::shared_ptr<State> state, engine::Ref<engine::Component> host, Player* player, LoadedHandler loaded)
      : mState(std::move(state)), mHost(std::move(host)), mPlayer(player), mLoaded(std::move(loaded)) {}

  bool KeepWaiting() override {
    if (mDone) return false;
    // mPlayer is a raw pointer, so the host is tested before it is used; a dead host stands for a
    // dead player.
    if (!mState->finished || !mHost) return true;
    mDone = true;
    if (vh::PlayerData* record = mPlayer->PlayerData()) record->InitialPlayerData();
    if (mLoaded) mLoaded(mState->outcome);
    return false;
  }

 private:
  std::shared_ptr<State> mState;
  engine::Ref<engine::Component> mHost;
  Player* mPlayer;
  LoadedHandler mLoaded;
  bool mDone = false;
};

PlayerLoader::PlayerLoader(Player& player, engine::Component* host) : mPlayer(player), mHost(host) {}

void PlayerLoader::Stop() {
  engine::StopCoroutine(mFetch);
  mFetch = {};
}

std::shared_ptr<engine::WaitObject> PlayerLoader::Start(const ServerVerData* summary, IPersistent* store,
                                                        LoadedHandler loaded) {
  // The old fetch is stopped before mState is replaced: UseServerReply and Finish act on the
  // current mState, so a fetch left running would finish the new choice with the old reply.
  Stop();
  mStore = store;
  mState = std::make_shared<State>();
  auto wait = std::make_shared<Wait>(mState, mHost, &mPlayer, std::move(loaded));
  mPlayer.DropData();

  const PlayerLoadResult local = mPlayer.LoadPlayerData();
  if (!summary) {
    // Offline or without a server login: the device's copy, else the legacy record or fresh
    // data; the chosen copy is uploaded once a server login holds.
    if (local != PlayerLoadResult::Loaded) UseLegacyOrFresh(false);
    mState->outcome.requestUpload = true;
    Finish();
  } else if (local == PlayerLoadResult::Loaded) {
    engine::Debug::Log("local:" + IPlayerDevice::DeviceId() + "  server:" + summary->DataVersion);
    if (Conflicts(*summary)) OpenConflictWindow(*summary);
    else Finish();
  } else {
    StartFetch(false);
  }
  return wait;
}

void PlayerLoader::Finish() { mState->finished = true; }

// The legacy record is used only when there is a store, it holds one and the conversion succeeds;
// otherwise the player gets new data. blockUpload goes with new data alone: a legacy record that
// converts after an unmappable server copy leaves it false.
void PlayerLoader::UseLegacyOrFresh(bool afterUnmappableServerCopy) {
  const bool hasLegacy = mStore && HasLegacyPlayerData(*mStore);
  const bool converted = hasLegacy && LoadLegacyPlayerData(mPlayer, *mStore);
  if (!converted) {
    mPlayer.NewPlayerData();
    if (afterUnmappableServerCopy) {
      mState->outcome.blockUpload = true;
      engine::Debug::LogWarning("The server copy was kept aside; the fresh data is not uploaded in this run.");
    }
  }
  // An unreadable legacy record was kept aside: its keys go with the first save all the same.
  mState->outcome.clearLegacyAfterSave = hasLegacy;
}

// Needs a loaded local record. A different device id is a conflict whatever the progress. On the
// same device only a server copy that is ahead counts, by level and then by exp: local level 5,
// exp 10 has no conflict with server level 4, exp 900, but has one with level 5, exp 11.
bool PlayerLoader::Conflicts(const ServerVerData& summary) const {
  const vh::PlayerData* local = mPlayer.PlayerData();
  if (IPlayerDevice::DeviceId() != summary.DataVersion) return true;
  if (local->level != summary.Level) return local->level < summary.Level;
  return local->exp < summary.Exp;
}

void PlayerLoader::OpenConflictWindow(const ServerVerData& summary) {
  WindowManager* windows = WindowManager::GetSingleton();
  WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  // Held weakly and compared with mState, so an answer that comes after a new Start or a finished
  // choice is dropped. The host is tested first, because the loader may be gone along with it.
  std::weak_ptr<State> asked = mState;
  // The window may outlive the player: its answer then reaches nothing.
  ActionBool answer = [this, host = mHost, asked](bool useServer) {
    std::shared_ptr<State> state = asked.lock();
    if (!host || !state || state != mState || state->finished) return;
    if (useServer) StartFetch(true);
    else Finish();
  };
  WindowParams params{mPlayer.PlayerData(), summary, answer};
  if (!stack || !stack->CreateWindow(kVerDiffWindowName, kVerDiffWindowGroup, params)) {
    engine::Debug::LogError("The save-conflict window did not open; the device copy stays in use.");
    Finish();
  }
}

void PlayerLoader::StartFetch(bool localInUse) {
  engine::Component* host = mHost.get();
  if (!host) {
    engine::Debug::LogError("No host for the server fetch of the player data.");
    return;
  }
  mFetch = engine::StartCoroutine(host, FetchServerCopy(mState, localInUse));
}

// Asks again after each failed reply, once its message box has closed. UseServerReply ends the
// loop by finishing the state, even when the reply holds no usable copy.
engine::Task PlayerLoader::FetchServerCopy(std::shared_ptr<State> state, bool localInUse) {
  co_await engine::NextFrame{};
  while (!state->finished) {
    GameServer* server = GameServer::GetSingleton();
    if (!server) {
      engine::Debug::LogError("No game server to fetch the player data from.");
      UseServerReply(engine::JsonData(), localInUse);
      break;
    }
    GameSvrCallbackPtr reply = server->LoadPlayerData();
    co_await reply;
    if (!reply->NetError().empty()) {
      co_await ShowBoxAndWait(kLoadNetErrorTextId);
    } else if (reply->ErrorId() != kSuccessErrorId) {
      co_await ShowBoxAndWait(kLoadServerErrorTextId);
      co_await engine::WaitForSeconds{1.0f};
    } else {
      UseServerReply(reply->Msg(), localInUse);
    }
  }
}

// An absent or null "dataRoot" means no copy. One that fails to parse or that UseDataRoot refuses
// is unmappable, and only that kind is written aside and can block uploads.
void PlayerLoader::UseServerReply(const engine::JsonData& reply, bool localInUse) {
  const engine::JsonData* dataRoot = reply.Find("dataRoot");
  std::string why = "(the server holds no copy)";
  bool unmappable = false;
  if (dataRoot && !dataRoot->IsNull()) {
    engine::JsonResult<PlayerDataRootCollections> root = PlayerDataRootCollections::FromJsonData(*dataRoot);
    if (root.Ok() && mPlayer.UseDataRoot(std::move(*root.value), why)) {
      engine::Debug::Log(kServerLoadSuccess);
      Finish();
      return;
    }
    if (!root.Ok()) why = root.error;
    unmappable = true;
  }
  engine::Debug::LogError(std::string(playertext::kUnserializeError) + " " + why);
  if (unmappable) {
    const PlayerSaveFile* file = mPlayer.SaveFile();
    if (!file || !file->KeepAside(kServerCopySuffix, dataRoot->ToJson()))
      engine::Debug::LogError("The unmappable server copy could not be kept aside.");
  }
  // localInUse is true when the server copy was chosen in the conflict window: the device record
  // then stays instead of giving way to legacy or new data.
  if (localInUse && mPlayer.PlayerData()) engine::Debug::LogWarning("The device copy stays in use.");
  else UseLegacyOrFresh(unmappable);
  Finish();
}

}  // namespace vh
