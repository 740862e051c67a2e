/*
 * Builds a login session from the JSON object in an SDK answer and gives a short form of it for
 * logs. Callers get either a session or none, and must check before use.
 */
#include "platform/sdk/MorvaleSession.h"

#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/sdk/SdkJson.h"

namespace engine {

std::optional<MorvaleSession> MorvaleSession::Parse(std::string_view payload) {
  JsonResult<JsonData> parsed = JsonData::Parse(payload);
  if (!parsed.Ok() || !parsed.value->IsObject()) {
    // Logs only the reason: the parser's error, or "not an object" for valid JSON of another kind
    // such as an array.
    Debug::LogError(std::string("[mrsdk] Could not create session: ") + (parsed.Ok() ? "not an object" : parsed.error));
    return std::nullopt;
  }
  const JsonData& json = *parsed.value;
  MorvaleSession session;
  session.Mrid = sdkjson::Text(json, "mrid");
  session.SessionKey = sdkjson::Text(json, "session_key");
  // A kind without a row in the name table becomes MRAccountTypeUnknown and does not fail the
  // parse.
  session.AccountType = MorvaleAccountTypeFromText(sdkjson::Text(json, "account_type"));
  session.ExpireOn = sdkjson::Number(json, "expire_on");
  session.Email = sdkjson::Text(json, "email");
  session.SnsPlatform = sdkjson::Text(json, "sns_platform");
  session.SnsId = sdkjson::Text(json, "sns_id");
  session.SnsName = sdkjson::Text(json, "sns_name");
  return session;
}

// An account "42" of the Google kind reads "mrid:42, account_type:google".
std::string MorvaleSession::Describe() const {
  return "mrid:" + Mrid + ", account_type:" + std::string(MorvaleAccountTypeText(AccountType));
}

}  // namespace engine
