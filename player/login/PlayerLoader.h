#pragma once
// Chooses at login which copy of the saved record the player uses: the save file (or its last
// good copy), the game server's copy, the legacy record, or fresh data. Nothing is lost on
// the way: an unreadable copy is kept aside, and fresh data left by an unmappable server copy
// is never uploaded in that run.
#include <functional>
#include <memory>
#include <optional>

#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "player/login/ServerVerData.h"

namespace vh {

class IPersistent;
class Player;

inline constexpr int kLoadNetErrorTextId = 1131;
inline constexpr int kLoadServerErrorTextId = 1132;
inline constexpr const char* kVerDiffWindowName = "VerDiffWindow";
inline constexpr const char* kVerDiffWindowGroup = "global";

class PlayerLoader {
 public:
  // What the chosen copy asks of the save cycle.
  struct Outcome {
    // The copy goes to the server with the next upload (a copy the device chose on its own).
    bool requestUpload = false;
    // Fresh data after an unmappable server copy: nothing is uploaded in this run.
    bool blockUpload = false;
    // The legacy keys are removed once the record is in the save file.
    bool clearLegacyAfterSave = false;
  };
  using LoadedHandler = std::function<void(const Outcome&)>;

  // The host runs the server fetch; the player and host outlive the loader's work.
  PlayerLoader(Player& player, engine::Component* host);

  // Starts the choice. The wait ends once a copy is in use; its first completion runs the
  // fix-up of the record and then `loaded`.
  std::shared_ptr<engine::WaitObject> Start(const ServerVerData* summary, IPersistent* store, LoadedHandler loaded);
  // Stops a fetch under way; a wait handed out earlier then never ends.
  void Stop();

  bool Finished() const { return mState && mState->finished; }

 private:
  struct State {
    bool finished = false;
    Outcome outcome;
  };
  class Wait;

  void Finish();
  void UseLegacyOrFresh(bool afterUnmappableServerCopy);
  bool Conflicts(const ServerVerData& summary) const;
  void OpenConflictWindow(const ServerVerData& summary);
  void StartFetch(bool localInUse);
  engine::Task FetchServerCopy(std::shared_ptr<State> state, bool localInUse);
  // Uses a "LoadPlayerDataReq" reply; without a usable copy the local one stays in use, else
  // the legacy record or fresh data.
  void UseServerReply(const engine::JsonData& reply, bool localInUse);

  Player& mPlayer;
  engine::Ref<engine::Component> mHost;
  IPersistent* mStore = nullptr;
  std::shared_ptr<State> mState;
  engine::TaskHandle mFetch;
};

}  // namespace vh
