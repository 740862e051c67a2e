#pragma once
// The selection suites' world (window layer over the demo bundles, award manager, adverts)
// with the demo's Table/Pay, the shop settings, the shop windows registered and a store whose
// answers the test gives.
#include <string>
#include <vector>

#include "core/events/FollowBase.h"
#include "tests/player/pay/PayFakes.h"
#include "tests/support/selection/SelectionWorld.h"

namespace vh {
class PayWindow;
class PlayerData;
}  // namespace vh

namespace vhtest {

// Notes the shop's follow events by name.
class ShopFollower final : public vh::FollowBase {
 public:
  std::vector<std::string> events;
  void OnPaymentStart(std::string_view prodId) override { events.push_back("start:" + std::string(prodId)); }
  void OnOpenShop() override { events.push_back("open"); }
  void OnBuyStaminaByGold() override { events.push_back("staminaByGold"); }
  void OnBuyHintByGold() override { events.push_back("hintByGold"); }
  void OnGetAdTicket() override { events.push_back("getAdTicket"); }
  void OnWxShare(vh::SocialShareType type) override { events.push_back("share:" + std::to_string(static_cast<int>(type))); }
  void OnWatchAd(vh::FollowWatchAdType type, const vh::SceneInfo*) override {
    events.push_back("watchAd:" + std::to_string(static_cast<int>(type)));
  }
};

class ShopWorld {
 public:
  // The selection tables with the demo's Table/Pay sheet and the shop's settings.
  static nlohmann::ordered_json DefaultTables();
  // The same with the mainland edition's Table/Pay.
  static nlohmann::ordered_json MainlandTables();

  explicit ShopWorld(const nlohmann::ordered_json& tables = DefaultTables());
  ~ShopWorld();

  SelectionWorld& selection() { return mSelection; }
  TestGame& game() { return mSelection.game(); }
  LogCapture& log() { return mSelection.log(); }
  vh::PlayerData& record();
  FakeStore& store() { return mStore; }
  const std::vector<std::string>& events() const { return mFollower->events; }
  // The open pay window, or null.
  vh::PayWindow* Pay() const;

 private:
  SelectionWorld mSelection;
  FakeStore mStore;
  std::shared_ptr<ShopFollower> mFollower = std::make_shared<ShopFollower>();
};

}  // namespace vhtest
