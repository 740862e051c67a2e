/*
 * Builds a complete start-up scene for login tests and drives it frame by frame. The constructor
 * writes the opening templates into the streaming folder, then hangs the game server and account
 * manager on the network root. A test may switch to the live bridge, scripts the login reply,
 * opens a window and steps. Open and OpenMainland record the window that StepUntilReady polls, and
 * message boxes are noted only for frames run through Step.
 */
#include "tests/shell/opening/LoginChainWorld.h"

#include <filesystem>

#include "core/events/GameFollow.h"
#include "platform/assets/BundleWriter.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/io/Files.h"
#include "platform/sdk/MorvaleAccount.h"
#include "platform/sdk/MorvaleSdk.h"
#include "player/myself/Myself.h"
#include "shell/auth/GlobalAndroidMorvaleAuth.h"

namespace vhtest {
namespace fs = std::filesystem;

void OpeningFollow::OnOpeningWindow() {
  vh::Myself* myself = vh::Myself::GetSingleton();
  // A missing Myself counts as offline, so every call adds exactly one entry.
  onlineAtOpening.push_back(myself && myself->Online);
}

LoginChainWorld::LoginChainWorld() {
  engine::PlayerPrefs::DeleteAll();
  engine::BundleWriter writer;
  for (const char* name : {"GlobalOpeningWindow", "OpeningWindow", "OpeningBackgroundRiver", "OpeningBackgroundCity"}) {
    std::optional<std::string> text = engine::files::ReadAll(fs::path(VH_CONTENT_DIR) / "ui_opening" / (std::string(name) + ".template.json"));
    // EXPECT, because a fatal assertion returns from its function and cannot stand in a
    // constructor; a missing template goes on as empty text.
    EXPECT_TRUE(text.has_value()) << name;
    EXPECT_TRUE(writer.Add(name, engine::AssetType::Template, text.value_or("")));
  }
  EXPECT_TRUE(writer.Write((opening.net.folder() / "streaming" / "ui_opening").string()));

  server = opening.net.root->AddComponent<vh::GameServer>();
  server->GlobalUrl = "http://gs.test";
  server->Router_Login = "/login";
  server->Router_LoadPlayerData = "/load";
  auth = opening.net.root->AddComponent<vh::AuthManager>();
  auth->OfflineAccountId = kOfflineAccount;
  auth->OfflineSessionKey = "offline-key-7";
  auth->OfflineDeviceId = "offline-device-7";
  auth->Initial();
  players.follow().RegisterFollow(follow);
}

LoginChainWorld::~LoginChainWorld() {
  // The scene that owns auth is a member, so it still exists here; the bridge is dropped before
  // the native side is uninstalled.
  if (auth) auth->SetAuth(nullptr);
  engine::INativeSdk::Install(nullptr);
  engine::PlayerPrefs::DeleteAll();
}

void LoginChainWorld::UseLiveBridge() {
  sdk = FakeNativeSdk::Install();
  opening.net.root->AddComponent<engine::MorvaleSdk>();
  opening.net.root->AddComponent<engine::MorvaleAccount>();
  auth->SetAuth(std::make_unique<vh::GlobalAndroidMorvaleAuth>(engine::MorvaleSdkSettings{}, auth));
  // Scripted before Initial, so the answer is in place whenever the bridge asks for the install.
  sdk->Script("install", "OnMorvaleSdkInstallSuccess", "{}");
  auth->Auth()->Initial();
  opening.net.game.Step();
}

vh::GlobalOpeningWindow* LoginChainWorld::Open(bool sdkStarted, bool globalResLoaded) {
  opening.windows->ActiveWindowStack()->CreateWindow("GlobalOpeningWindow", "opening", {sdkStarted, globalResLoaded});
  vh::GlobalOpeningWindow* global = nullptr;
  // There is no break, so the topmost match wins. Without a match window becomes null, and
  // StepUntilReady uses up its frames and returns false.
  for (const auto& info : opening.windows->ActiveWindowStack()->Stack())
    if (auto* found = dynamic_cast<vh::GlobalOpeningWindow*>(info.mWindowInstantiate.get())) global = found;
  window = global;
  return global;
}

vh::OpeningWindow* LoginChainWorld::OpenMainland() {
  opening.windows->ActiveWindowStack()->CreateWindow("OpeningWindow", "opening", {true, true});
  vh::OpeningWindow* mainland = nullptr;
  for (const auto& info : opening.windows->ActiveWindowStack()->Stack())
    if (auto* found = dynamic_cast<vh::OpeningWindow*>(info.mWindowInstantiate.get())) mainland = found;
  window = mainland;
  return mainland;
}

void LoginChainWorld::ScriptLogin(const std::string& errorId, const std::string& netError) {
  ScriptedReply reply;
  // errorId is spliced in unescaped, so it must not hold quotes or backslashes.
  reply.body = R"({"msgId":"LoginRes","errorId":")" + errorId + R"(","svrTime":1767225600,"dataVersion":""})";
  reply.networkError = netError;
  opening.net.transport->ScriptUrl("/login", reply);
  // A new account: the server holds no copy.
  if (errorId == "0" && netError.empty())
    opening.net.transport->ScriptUrl("/load", {1, 200, R"({"msgId":"LoadPlayerDataRes","errorId":"0","svrTime":1767225600})"});
}

int LoginChainWorld::LoginRequests() const {
  int count = 0;
  for (const auto& request : opening.net.transport->sent())
    if (request->url().ends_with("/login")) ++count;
  return count;
}

bool LoginChainWorld::StepUntilReady(double seconds) {
  // Truncates where StepSeconds rounds: 0.33 s is 19.8 frames, which gives 19 here and 20 there.
  const int frames = static_cast<int>(seconds * 60.0);
  for (int i = 0; i < frames && !(window && window->Ready()); ++i) Step();
  return window && window->Ready();
}

void LoginChainWorld::Step() {
  opening.net.game.Step();
  for (vh::WindowStack* stack : {opening.windows->ActiveWindowStack(), opening.windows->TopWindowStack()}) {
    if (!stack) continue;
    for (const auto& info : stack->Stack()) {
      auto* box = dynamic_cast<vh::MsgBox*>(info.mWindowInstantiate.get());
      // A box without its text is skipped before it is remembered, so a later frame looks at it
      // again.
      if (!box || !box->MsgText) continue;
      bool seen = false;
      for (const auto& ref : mSeenBoxes) seen = seen || ref.get() == box;
      if (seen) continue;
      // Remembered by object, not by text: a box open for many frames is noted once, two boxes
      // with the same text twice.
      mSeenBoxes.emplace_back(box);
      messageBoxes.push_back(box->MsgText->TextId());
    }
  }
}

void LoginChainWorld::StepSeconds(double seconds) {
  const int frames = static_cast<int>(seconds * 60.0 + 0.5);
  for (int i = 0; i < frames; ++i) Step();
}

}  // namespace vhtest
