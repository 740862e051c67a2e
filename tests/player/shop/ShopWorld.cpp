/*
 * Sets up the world the shop tests run in: a selection world with real Pay rows and known
 * settings, a store that tests answer by hand, and the services that connect them. A purchase
 * leaves a page through the store bridge, and its delivery is booked through the payment sinks
 * into the record that tests read back. Both services are installed for the whole process, so a
 * world must outlive the shop code that uses it.
 */
#include "tests/player/shop/ShopWorld.h"

#include <fstream>

#include "core/switch/ServiceProvider.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/reflect/Registry.h"
#include "core/events/GameFollow.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "player/shop/PayWindow.h"
#include "player/shop/ShopRegistration.h"

namespace vhtest {

nlohmann::ordered_json ShopWorld::MainlandTables() {
  nlohmann::ordered_json tables = DefaultTables();
  std::ifstream demo(std::string(VH_CONTENT_DIR) + "/tables/MainlandPay.json");
  // Replaces the Pay rows alone; the settings from DefaultTables stay. A missing or broken file
  // makes parse throw, so the test fails here and not later with an empty shop.
  tables["Table"]["Pay"] = nlohmann::ordered_json::parse(demo)["Pay"];
  return tables;
}

nlohmann::ordered_json ShopWorld::DefaultTables() {
  nlohmann::ordered_json tables = SelectionWorld::DefaultTables();
  std::ifstream demo(std::string(VH_CONTENT_DIR) + "/tables/Table.json");
  tables["Table"]["Pay"] = nlohmann::ordered_json::parse(demo)["Pay"];
  nlohmann::ordered_json& setting = tables["Table"]["Setting"];
  // The first pair is spelled out because it gives the list its element type. Tests rely on these
  // numbers: LuckySpinVipTime 7200 less a spin 7000 s ago leaves 200.
  for (const auto& [key, value] : {std::pair{"GoldPerStamina", "10"}, {"GoldFiveStamina", "45"}, {"GoldTenStamina", "80"},
                                   {"DiamondFiveHint", "5"}, {"DiamondTenHint", "9"}, {"DiamondThirtyHint", "25"},
                                   {"SuperGiftItemId", "40001,1,5,200"}, {"WatchADForGold", "50"},
                                   {"WatchADForSteaminaLimit", "2"}, {"WatchADForSteamina", "3"}, {"WatchADForGoldCount", "3"},
                                   {"AdTicketGivenChance", "0.25"}, {"WxShareCooldown", "3600"}, {"WxShareSessionGold", "20"},
                                   {"WxShareSessionStamina", "2"}, {"WxShareTimelineGold", "30"}, {"WxShareTimelineStamina", "4"},
                                   {"LuckySpinVipTime", "7200"}, {"NewPlayerGift", "40001,600,3"},
                                   {"SellHint", "50"}})
    setting[key] = value;
  return tables;
}

ShopWorld::ShopWorld(const nlohmann::ordered_json& tables) : mSelection(tables) {
  vh::RegisterShopComponents(engine::Registry::Default());
  // Preferences outlive a world, so counts and day keys of an earlier test would otherwise leak
  // into this one.
  engine::PlayerPrefs::DeleteAll();
  vh::ServiceProvider<vh::IStoreBridge>::Install([this] { return static_cast<vh::IStoreBridge*>(&mStore); });
  vh::ServiceProvider<vh::IPaymentSinks>::Install([this] { return static_cast<vh::IPaymentSinks*>(&mSelection.players().myself()); });
  mSelection.players().follow().RegisterFollow(mFollower);
}

// The installed functions hold this world's address and must not stay behind once it is gone.
ShopWorld::~ShopWorld() {
  vh::ServiceProvider<vh::IStoreBridge>::Uninstall();
  vh::ServiceProvider<vh::IPaymentSinks>::Uninstall();
}

vh::PlayerData& ShopWorld::record() { return mSelection.players().record(); }

// Null while no pay window is open.
vh::PayWindow* ShopWorld::Pay() const {
  engine::GameObject* window = mSelection.Window(vh::PayWindow::kWindowName);
  return window ? window->GetComponent<vh::PayWindow>() : nullptr;
}

}  // namespace vhtest
