#pragma once
// A login session as the maker SDK answers it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/MorvaleAccountType.h"

namespace engine {

struct MorvaleSession {
  MorvaleAccountType AccountType = MorvaleAccountType::MRAccountTypeUnknown;
  std::string Mrid;
  std::string SessionKey;
  std::string Email;
  std::string SnsPlatform;
  std::string SnsId;
  std::string SnsName;
  std::int64_t ExpireOn = 0;

  // None (logged, without the payload: it holds the session key) when the text is not a
  // JSON object.
  static std::optional<MorvaleSession> Parse(std::string_view payload);
  // The account id and kind, for log lines; never the session key.
  std::string Describe() const;
};

}  // namespace engine
