/*
 * Translates asset types to and from the names used in a bundle's index; both lookups scan one
 * table, so a type without a row there cannot be parsed and is named "bytes".
 */
#include "platform/assets/Asset.h"

#include <array>
#include <utility>

namespace engine {
namespace {
constexpr std::array<std::pair<AssetType, std::string_view>, 6> kNames{{{AssetType::Text, "text"},
                                                                         {AssetType::Bytes, "bytes"},
                                                                         {AssetType::Sprite, "sprite"},
                                                                         {AssetType::AudioClip, "audio"},
                                                                         {AssetType::Template, "template"},
                                                                         {AssetType::Data, "data"}}};
}

std::string_view AssetTypeName(AssetType type) {
  for (const auto& [t, name] : kNames)
    if (t == type) return name;
  return "bytes";
}

std::optional<AssetType> ParseAssetType(std::string_view name) {
  for (const auto& [t, n] : kNames)
    if (n == name) return t;
  // Matching is exact: "Sprite" with a capital gives nullopt, and a bundle's index then leaves
  // that entry out.
  return std::nullopt;
}

}  // namespace engine
