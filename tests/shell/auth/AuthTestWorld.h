#pragma once
// The account manager over a small sheet Table/Pay, with a current player, the game event hub,
// a scripted web transport and the SDK's components over a scripted native side. The manager
// starts no bridge of its own: tests make the one they check.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/TableManager.h"
#include "core/events/FollowBase.h"
#include "core/events/GameFollow.h"
#include "platform/sdk/MorvaleAccount.h"
#include "platform/sdk/MorvaleSdk.h"
#include "player/myself/Myself.h"
#include "shell/auth/AuthManager.h"
#include "tests/support/MemoryTableSource.h"
#include "tests/support/net/NetTestWorld.h"
#include "tests/support/sdk/FakeNativeSdk.h"

namespace vhtest {

// Sheet Table/Pay in this key order: two rows share the store id "vh.dup" ("9" comes first in
// the sheet, "10" first by text order); "12" has a type that is neither 2 nor 3.
inline const char* kPaySheet = R"({
  "3": {"ProductId": "levelAward10", "GooglePayId": "vh.levelaward", "Type": 2, "LogicType": "LevelAward", "Price": "199"},
  "8": {"ProductId": "gold10", "GooglePayId": "vh.gold10", "Type": 1, "Price": "99"},
  "13": {"ProductId": "sub1pass", "GooglePayId": "vh.sub", "Type": 3, "Price": "499"},
  "14": {"ProductId": "fullStamina10", "GooglePayId": "vh.full", "Type": 2, "Price": "999"},
  "9": {"ProductId": "gold20", "GooglePayId": "vh.dup", "Type": 1, "Price": "1x"},
  "10": {"ProductId": "gold30", "GooglePayId": "vh.dup", "Type": 1, "Price": "300"},
  "12": {"ProductId": "ad20", "GooglePayId": "vh.ad20", "Type": 5, "Price": "5"}
})";

// Writes the events it hears into a shared list, beside the bridge's callbacks.
class PaymentFollow final : public vh::FollowBase {
 public:
  explicit PaymentFollow(std::vector<std::string>* events) : mEvents(events) {}
  void OnPaymentSuccess(std::string_view prodId) override { mEvents->push_back("follow:" + std::string(prodId)); }

 private:
  std::vector<std::string>* mEvents;
};

class AuthTestWorld {
 public:
  AuthTestWorld() {
    sdk = FakeNativeSdk::Install();
    std::map<std::string, std::string> tables = {{"Table", std::string("{\"Pay\":") + kPaySheet + "}"}};
    net.root->AddComponent<vh::TableManager>(std::make_unique<MemoryTableSource>(std::move(tables)));
    follow = net.root->AddComponent<vh::GameFollow>();
    myself = net.root->AddComponent<vh::Myself>();
    myself->SetPlayerData(std::make_unique<vh::PlayerData>());
    manager = net.root->AddComponent<vh::AuthManager>();
    net.root->AddComponent<engine::MorvaleSdk>();
    net.root->AddComponent<engine::MorvaleAccount>();
  }
  ~AuthTestWorld() {
    if (manager) manager->SetAuth(nullptr);
    engine::INativeSdk::Install(nullptr);
  }
  AuthTestWorld(const AuthTestWorld&) = delete;
  AuthTestWorld& operator=(const AuthTestWorld&) = delete;

  // Steps frames of the test clock for the given game seconds.
  void StepSeconds(double seconds) { net.game.StepSeconds(seconds); }

  NetTestWorld net;
  std::shared_ptr<FakeNativeSdk> sdk;
  vh::GameFollow* follow = nullptr;
  vh::Myself* myself = nullptr;
  vh::AuthManager* manager = nullptr;
};

}  // namespace vhtest
