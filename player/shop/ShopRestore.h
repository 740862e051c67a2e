#pragma once
// The shops' restore: the pay window with its waiting text, the store's restore of every kind,
// lapsed subscriptions withdrawn, then the window's result text.
#include <functional>
#include <string>
#include <vector>

namespace vh {

// `restored` runs after the subscriptions were checked, with the re-delivered game product ids.
void RestorePurchases(std::function<void(const std::vector<std::string>&)> restored);

}  // namespace vh
