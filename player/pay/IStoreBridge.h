#pragma once
// What the shops need of the account bridge: buying, restoring, the store's product list,
// picture sharing and which logins are offered. The shell installs it with ServiceProvider;
// with none installed a purchase fails at once and nothing is shared.
#include <functional>
#include <string>
#include <vector>

#include "core/events/SocialShareType.h"
#include "player/pay/AuthError.h"
#include "player/pay/PayProductInfo.h"

namespace vh {

// Receives a game product id.
using PaySuccessFunc = std::function<void(const std::string&)>;
using AuthFailFunc = std::function<void(const AuthError&)>;
// Receives the game product ids a restore re-delivered.
using RestoreSuccessFunc = std::function<void(const std::vector<std::string>&)>;
using ShareSuccessFunc = std::function<void()>;

// Restore filters.
inline constexpr const char* kRestoreAll = "all";

class IStoreBridge {
 public:
  virtual ~IStoreBridge() = default;
  // The bridge books the goods through the payment sink before the success callback runs.
  virtual void Buy(const std::string& productId, PaySuccessFunc success, AuthFailFunc fail) = 0;
  // Re-delivers the owned non-consumable and subscription products; throughgo filters them
  // ("nonConsumption", "subscribe", "all" or empty).
  virtual void CheckRestore(RestoreSuccessFunc success, AuthFailFunc fail, const std::string& throughgo) = 0;
  virtual std::vector<PayProductInfo>& GetProductInfoList() = 0;
  virtual void SharePic(const std::string& picPath, SocialShareType type, ShareSuccessFunc success, AuthFailFunc fail) = 0;
  virtual bool LoginAvailable(const std::string& loginType) = 0;
  virtual std::string GetLoginType() = 0;

  // The installed bridge, or none.
  static IStoreBridge* Current();
};

}  // namespace vh
