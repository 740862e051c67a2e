/*
 * Translates account kinds to text and back through one table, so both directions agree. Each
 * lookup walks the table from the start and falls back to an unknown value.
 */
#include "platform/sdk/MorvaleAccountType.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// MRAccountTypeUnknown and MRAccountTypeNotSpecified have no row. The size is written out, so a
// new kind needs a new row and a higher count.
constexpr std::array<std::pair<MorvaleAccountType, std::string_view>, 12> kNames{{
    {MorvaleAccountType::MRAccountTypeExpress, "express"},
    {MorvaleAccountType::MRAccountTypeEmail, "email"},
    {MorvaleAccountType::MRAccountTypeFacebook, "facebook"},
    {MorvaleAccountType::MRAccountTypeVK, "vk"},
    {MorvaleAccountType::MRAccountTypeWechat, "wechat"},
    {MorvaleAccountType::MRAccountTypeGooglePlus, "googleplus"},
    {MorvaleAccountType::MRAccountTypeGameCenter, "gamecenter"},
    {MorvaleAccountType::MRAccountTypeMobile, "mobile"},
    {MorvaleAccountType::MRAccountTypeNaver, "naver"},
    {MorvaleAccountType::MRAccountTypeGoogle, "google"},
    {MorvaleAccountType::MRAccountTypeCache, "cache"},
    {MorvaleAccountType::MRAccountTypeApple, "apple"},
}};

}  // namespace

// NotSpecified does not survive a round trip: it gives "unknown", which reads back as Unknown.
std::string_view MorvaleAccountTypeText(MorvaleAccountType type) {
  for (const auto& [value, name] : kNames)
    if (value == type) return name;
  return "unknown";
}

// The match is exact and minds case: "google" is found, "Google" is not.
MorvaleAccountType MorvaleAccountTypeFromText(std::string_view text) {
  for (const auto& [value, name] : kNames)
    if (name == text) return value;
  return MorvaleAccountType::MRAccountTypeUnknown;
}

}  // namespace engine
