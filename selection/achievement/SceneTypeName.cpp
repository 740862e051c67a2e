/*
 * Turns a scene type into its text by searching a fixed table, and falls back to the number for a
 * value the table lacks. The texts become parts of counter names, so spellings such as
 * "NormalThrid" have to stay exactly as they are.
 */
#include "selection/achievement/SceneTypeName.h"

#include <array>
#include <utility>

namespace vh {

std::string SceneTypeName(SceneInfo::SceneType type) {
  using T = SceneInfo::SceneType;
  // The size must equal the number of rows. A larger size would leave trailing rows with a null
  // name, which must not be turned into a std::string.
  static constexpr std::array<std::pair<T, const char*>, 33> kNames{{
      {T::Setup, "Setup"}, {T::EndSeparator, "EndSeparator"}, {T::MasterSeparator, "MasterSeparator"},
      {T::Normal, "Normal"}, {T::Special, "Special"}, {T::Normal2, "Normal2"}, {T::Special2, "Special2"},
      {T::Survival, "Survival"}, {T::Adventure, "Adventure"}, {T::PassThrough, "PassThrough"}, {T::Volume, "Volume"},
      {T::Endless, "Endless"}, {T::Reward, "Reward"}, {T::Garbage, "Garbage"}, {T::NormalSecond, "NormalSecond"},
      {T::SpecialSecond, "SpecialSecond"}, {T::NormalThrid, "NormalThrid"}, {T::SpecialThrid, "SpecialThrid"},
      {T::SubScene, "SubScene"}, {T::SpecialEndless, "SpecialEndless"}, {T::SpecialEndlessSecond, "SpecialEndlessSecond"},
      {T::SpecialEndlessThrid, "SpecialEndlessThrid"}, {T::Text, "Text"}, {T::TextSecond, "TextSecond"},
      {T::TextThrid, "TextThrid"}, {T::ClimbingTower, "ClimbingTower"}, {T::NormalFour, "NormalFour"},
      {T::SpecialFour, "SpecialFour"}, {T::SpecialEndlessFour, "SpecialEndlessFour"}, {T::TextFour, "TextFour"},
      {T::PlayerMaker, "PlayerMaker"}, {T::Cooperation, "Cooperation"}, {T::Spring2021, "Spring2021"},
  }};
  for (const auto& [value, name] : kNames)
    if (value == type) return name;
  // A value without a row gives its decimal digits, so 99 would become "99".
  return std::to_string(static_cast<int>(type));
}

}  // namespace vh
