#pragma once
// Where the store's deliveries are booked: the current player's payment sinks, installed with
// ServiceProvider by the module that books goods. The login chain hands them to the bridge.
#include <cstdint>
#include <string>
#include <vector>

namespace vh {

class IPaymentSinks {
 public:
  virtual ~IPaymentSinks() = default;
  // Books the goods of a game product id.
  virtual void OnPaySuccess(const std::string& productId) = 0;
  // A store failure that no pending purchase awaits.
  virtual void OnPayFail(std::int64_t originalErrorCode) = 0;
  // The game product ids a restore re-delivered: a subscription not among them has lapsed.
  virtual void OnCancelSubscribe(const std::vector<std::string>& productIds) = 0;
};

}  // namespace vh
