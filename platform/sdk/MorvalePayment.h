#pragma once
// The maker SDK's store component: store start, purchases and the owned orders.
#include <string>
#include <vector>

#include "platform/sdk/MorvaleComponent.h"
#include "platform/sdk/MorvaleError.h"
#include "platform/sdk/MorvaleProduct.h"
#include "platform/sdk/MorvaleSubscriptProduct.h"

namespace engine {

class IMorvalePaymentDelegate {
 public:
  virtual ~IMorvalePaymentDelegate() = default;
  // Null when the product list could not be read.
  virtual void OnInitializeSuccess(const std::vector<MorvaleProduct>* products) = 0;
  virtual void OnInitializeError(const MorvaleError& error) = 0;
  virtual void OnPurchaseSuccess(const std::string& productId, const std::string& throughCargo) = 0;
  virtual void OnPurchaseError(const MorvaleError& error) = 0;
  // Null when the order list could not be read.
  virtual void OnCheckOngoingSubscriptOrders(const std::vector<MorvaleSubscriptProduct>* orders) = 0;
};

class MorvalePayment final : public MorvaleComponent<MorvalePayment, IMorvalePaymentDelegate> {
 public:
  using IDelegate = IMorvalePaymentDelegate;
  static constexpr const char* kClassName = "MorvalePayment";

  bool ReceiveMessage(std::string_view name, const std::any& arg) override;

  // False without asking while no delegate is set.
  static bool CanMakePurchases();
  static void StartHelper(const std::vector<std::string>& productIds);
  static void SetNonConsumptionProductIds(const std::vector<std::string>& productIds);
  // An empty store id buys nothing, and no answer follows.
  static void Buy(const std::string& productId, const std::string& throughCargo);
  static void checkOngoingSubscriptOrders();
};

}  // namespace engine
