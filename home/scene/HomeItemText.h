#pragma once
// The Home/Item row of a place's first variant, as the repair and diamond offers title it.
#include <cstdint>

namespace vh {

class HomeMark;
struct HomeItemInfo;

inline constexpr const char* kNoMarkItemsLog = "Lenght of HomeMark items is 0.";
inline constexpr const char* kItemMissingLog = "Item doesn't exist:";

// The row, or null after logging why there is none.
const HomeItemInfo* FirstItemRow(const HomeMark& mark);

}  // namespace vh
