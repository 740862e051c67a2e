#pragma once
// A device for login and save tests: a scratch persistent data folder, the player managers, a
// window layer with the save-conflict window and the message box, libcurl talking to a test
// game server on the loopback (each reply in by the next frame), and runs of the game that start, quit, crash and log in as the
// login chain does.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/IAuthBridge.h"
#include "platform/object/Ref.h"
#include "player/login/ServerVerData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/gameserver/TestGameServer.h"
#include "tests/support/player/PlayerTestWorld.h"

namespace engine {
class GameObject;
}

namespace vh {
class GameServer;
class HttpManager;
class IPersistent;
class MsgBox;
class Myself;
class VerDiffWindow;
class WindowManager;
class WindowStack;
}  // namespace vh

namespace vhtest {

class LoginWorld {
 public:
  // The settings store's file and password, the player password of an account.
  static constexpr const char* kStoreFile = "settings.dat";
  static constexpr const char* kStorePassword = "login world store password";
  static std::string PasswordOf(const std::string& account) { return "player password of " + account; }

  LoginWorld();
  ~LoginWorld();
  LoginWorld(const LoginWorld&) = delete;
  LoginWorld& operator=(const LoginWorld&) = delete;

  // A new run of the game: a game-server client on the test server, the current player and the
  // settings store read from its file.
  vh::Myself& Start();
  // The run ends cleanly (the player saves what is marked).
  void Quit();
  // The run dies: nothing more is written.
  void Kill();
  vh::Myself& myself() const;
  vh::GameServer& gameServer() const;
  vh::IPersistent& store() const;

  // The login chain from the player's start-up to its tasks: Initial, the game-server login
  // when online (its summary handed over; offline or failed: none), the load, Startup and the
  // fix-up; Online is set after a successful server login. The conflict window, when the load
  // opens one, is answered with `useServerCopy` (none: left open). False when the load did not
  // end within the time given.
  bool Login(const std::string& account, bool online, std::optional<bool> useServerCopy = std::nullopt);
  // A new run with the configuration given, logged in, its first save behind it.
  vh::Myself& StartLoggedIn(const std::string& account, bool online, const std::string& config = "<Config/>");
  // Starts a login without waiting: the load's wait object.
  std::shared_ptr<engine::WaitObject> BeginLogin(const std::string& account, bool online);
  // Runs frames until the condition holds or ten game seconds went by.
  template <class Condition>
  bool RunUntil(Condition condition, double seconds = 10.0) {
    const double frames = seconds * 60.0;
    for (double i = 0; i < frames && !condition(); ++i) Frame();
    return condition();
  }
  // Runs frames for the given game seconds.
  void RunSeconds(double seconds);
  void Frame();

  vh::WindowStack* ActiveStack() const;
  // The open save-conflict window, or null.
  vh::VerDiffWindow* ConflictWindow() const;
  void Answer(vh::VerDiffWindow& window, bool useServerCopy);

  std::filesystem::path SaveFile(const std::string& account) const;
  // The save root of an account's file as a restarted game reads it; none when nothing reads.
  std::optional<std::string> ReadSave(const std::string& account) const;
  // The "PlayerData" record of an account's save file (or of its .bak when asked), parsed.
  std::optional<nlohmann::json> SavedRecord(const std::string& account, bool backup = false) const;

  const std::filesystem::path& folder() const { return mFolder; }
  std::optional<vh::ServerVerData> lastSummary;
  // The last Login met a save-conflict window.
  bool conflictWindowSeen = false;
  // The text ids of the message boxes opened so far.
  std::vector<int> messageBoxes;

  TestGame game;
  LogCapture log;
  TestGameServer server;
  PlayerTestWorld players{PlayerTestWorld::DefaultTables(), false};

 private:
  class Bridge;
  void WriteWindowBundle();

  std::filesystem::path mFolder;
  std::unique_ptr<Bridge> mBridge;
  engine::GameObject* mDevice = nullptr;
  engine::GameObject* mRun = nullptr;
  vh::WindowManager* mWindows = nullptr;
  std::unique_ptr<vh::IPersistent> mStore;
  std::vector<engine::Ref<vh::MsgBox>> mSeenBoxes;
};

}  // namespace vhtest
