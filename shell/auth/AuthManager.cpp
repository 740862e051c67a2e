/*
 * Creates the account bridge at start-up, forwards the frame update to it and passes product
 * lookups to PayTable. Until Initial or a setter has put a bridge in place, Current gives null and
 * Update does nothing.
 */
#include "shell/auth/AuthManager.h"

#include "core/net/GameServer.h"
#include "player/pay/PayTable.h"
#include "shell/auth/AuthHelper.h"
#include "shell/auth/OfflineAuth.h"

namespace vh {

AuthManager::~AuthManager() = default;

void AuthManager::Initial() {
  mAuth = AuthHelper::GetAuth(*this);
  // The server gets a function, not the pointer, so it finds the bridge in force even after
  // SetAuth or SetOfflineAuth has destroyed the one made here.
  if (GameServer* server = GameServer::GetSingleton()) server->SetAuthProvider([]() -> IAuthBridge* { return Current(); });
}

IAuth* AuthManager::Current() {
  AuthManager* manager = GetSingleton();
  return manager ? manager->Auth() : nullptr;
}

void AuthManager::Update() {
  if (mAuth) mAuth->Update();
}

void AuthManager::SetOfflineAuth() {
  mAuth = std::make_unique<OfflineAuth>(
      OfflineAuthSettings{OfflineAccountId, OfflineSessionKey, OfflineDeviceId, OfflineRestoreProductId}, this);
}

std::string AuthManager::GetProductId(const std::string& payId) { return PayTable::GetProductId(payId); }
std::string AuthManager::GetPayId(const std::string& productId) { return PayTable::GetPayId(productId); }
const engine::JsonData* AuthManager::GetProductJsonData(const std::string& productId) {
  return PayTable::GetProductJsonData(productId);
}
const engine::JsonData* AuthManager::GetProduct(const std::string& payId) { return PayTable::GetProduct(payId); }
std::uint32_t AuthManager::GetPrice(const std::string& productId) { return PayTable::GetPrice(productId); }

}  // namespace vh
