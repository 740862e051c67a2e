#pragma once
// The maker SDK's account kinds: sent to the native side as numbers, read from answers as text.
#include <string>
#include <string_view>

namespace engine {

enum class MorvaleAccountType : int {
  MRAccountTypeUnknown = -1,
  MRAccountTypeExpress = 0,
  MRAccountTypeEmail = 1,
  MRAccountTypeFacebook = 2,
  MRAccountTypeVK = 3,
  MRAccountTypeWechat = 4,
  MRAccountTypeGooglePlus = 5,
  MRAccountTypeGameCenter = 6,
  MRAccountTypeNotSpecified = 7,
  MRAccountTypeMobile = 8,
  MRAccountTypeNaver = 9,
  MRAccountTypeGoogle = 10,
  MRAccountTypeCache = 11,
  MRAccountTypeApple = 12,
};

// "express", "email", ... ; "unknown" for the kinds without a text name.
std::string_view MorvaleAccountTypeText(MorvaleAccountType type);
// The kind named by the text; MRAccountTypeUnknown for any other text.
MorvaleAccountType MorvaleAccountTypeFromText(std::string_view text);

}  // namespace engine
