#pragma once
// The shops' pay operation: opens the pay window, names the product of a shop pay id and asks
// the store to buy it. The goods are booked by the current player's payment sink, never here.
// One purchase at a time: a second one while the first waits for the store is refused.
#include <functional>
#include <string>

namespace vh {

// How a failure is told: the global edition shows the store's error code, the mainland one
// its message.
enum class PayEdition { Global, Mainland };

inline constexpr int kPayWaitingTextId = 1071;
inline constexpr int kPayRestorableDoneTextId = 1072;
inline constexpr int kPayFailedTextId = 1073;
inline constexpr int kRestoreWaitingTextId = 1116;
inline constexpr int kRestoreDoneTextId = 1117;
inline constexpr int kRestoreFailedTextId = 1118;

class StorePay {
 public:
  using Success = std::function<void(const std::string&)>;
  using Failed = std::function<void()>;

  static void Pay(const std::string& payId, Success success, Failed failed, PayEdition edition);
  // A purchase waits for the store's answer.
  static bool Pending();
};

}  // namespace vh
