#pragma once
// Window and marker names that start-up, the loading switch and the shell all refer to.
#include <string_view>

namespace vh::GameConstValues {

inline constexpr std::string_view OpeningWindowName = "GlobalOpeningWindow";
inline constexpr std::string_view ShopName = "GlobalNewShopWindow";
inline constexpr std::string_view InterludeWindowName = "GlobalInterludeWindow";
inline constexpr std::string_view TimeLogicAdWhenEnd_DontDisapear = "TimeLogicAdWhenEnd_DontDisapear";

}  // namespace vh::GameConstValues
