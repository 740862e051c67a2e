/*
 * Handles the test buttons placed inside a shop page: unlocking, filling stamina, resetting the
 * player and making a test purchase. Start binds each button to a method, and the methods act on
 * the current player's data or on the pay operation. Changes that affect locks end in
 * RefreshSceneEntries, which finds the main window by climbing up from the page.
 */
#include "player/shopdebug/ShopTestControls.h"

#include "core/config/GameSetting.h"
#include "platform/log/Debug.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "player/shop/NewShopWindow.h"
#include "ui/windows/IMainWinItem.h"
#include "ui/windows/MsgBox.h"

namespace vh {
namespace {

constexpr const char* kGlobalTestPayId = "12";
constexpr const char* kMainlandTestPayId = "21";
constexpr int kBoughtTextId = 1;

// A control missing from the template is skipped. The click handler holds a Ref, so a click after
// the controls are gone does nothing.
void Bind(const engine::Ref<DynamicEventGameObject>& control, ShopTestControls* owner, void (ShopTestControls::*handler)()) {
  DynamicEventGameObject* binding = control.get();
  if (!binding) return;
  engine::Ref<ShopTestControls> self(owner);
  binding->Click.Add([self, handler](engine::PointerEventData&) {
    if (ShopTestControls* controls = self.get()) (controls->*handler)();
  });
}

}  // namespace

void ShopTestControls::Start() {
  Bind(UnlockAll, this, &ShopTestControls::UnlockAllScene_Click);
  Bind(FullSteamina, this, &ShopTestControls::FullStamina_Click);
  Bind(ResetAll, this, &ShopTestControls::ResetAllPlayerData_Click);
  Bind(TestSubscript, this, &ShopTestControls::TestSubscript_Click);
}

void ShopTestControls::UnlockAllScene_Click() {
  Myself* myself = Myself::GetSingleton();
  if (PlayerData* record = myself ? myself->PlayerData() : nullptr) record->SetUnlockAll(true);
  RefreshSceneEntries();
}

void ShopTestControls::RefreshSceneEntries() {
  // Docked, the page's grandparent is the main window: its scene entries show the new locks.
  auto* page = gameObject()->GetComponentInParent<GlobalNewShopWindow>();
  engine::GameObject* parent = page ? page->gameObject()->parent() : nullptr;
  engine::GameObject* grandparent = parent ? parent->parent() : nullptr;
  // The window check keeps the message from going to an unrelated object when the page is not
  // docked.
  if (grandparent && grandparent->GetComponent<WindowBase>()) grandparent->BroadcastMessage(kRefreshSceneStateMessage);
}

void ShopTestControls::FullStamina_Click() {
  Myself* myself = Myself::GetSingleton();
  PlayerData* record = myself ? myself->PlayerData() : nullptr;
  const GameSetting* setting = GameSetting::GetSingleton();
  if (!record || !setting) return;
  const float max = static_cast<float>(setting->StaminaMax());
  static_cast<void>(record->AddStamina(max, max));
}

void ShopTestControls::ResetAllPlayerData_Click() {
  Myself* myself = Myself::GetSingleton();
  if (!myself) return;
  myself->NewPlayerData();
  // The record is fetched again after NewPlayerData, so that the new data is initialised and not a
  // pointer taken earlier.
  if (PlayerData* record = myself->PlayerData()) record->InitialDirtyData(nullptr);
  engine::Debug::LogWarning("The player data was reset by the shop's test control.");
  RefreshSceneEntries();
}

void ShopTestControls::TestSubscript_Click() {
  // The page's class decides the edition. NewShopWindow derives from the global page, so the
  // lookup must ask for the derived class: asking for GlobalNewShopWindow would match both.
  const bool mainland = gameObject()->GetComponentInParent<NewShopWindow>() != nullptr;
  StorePay::Pay(
      mainland ? kMainlandTestPayId : kGlobalTestPayId, [](const std::string&) { MsgBox::Show(kBoughtTextId); }, nullptr,
      mainland ? PayEdition::Mainland : PayEdition::Global);
}

}  // namespace vh
