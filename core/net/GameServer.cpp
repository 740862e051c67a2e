/*
 * Turns each game call into a JSON message with a msgId and sends it through SendMsg, which picks
 * the address and the compression, hooks in the reply check and posts with the stored cookie.
 * Login takes its own path: it posts without a cookie and gets the session from the reply's
 * header. A reply that reports a lapsed session starts a new login, but the refused message is not
 * sent again from here. Successful replies also feed the clock offset that GetServerTime uses.
 */
#include "core/net/GameServer.h"

#include <cstdio>

#include "core/net/GameSvrCompressionCallback.h"
#include "core/storage/CompressManager.h"
#include "platform/log/Debug.h"
#include "platform/loop/ClockSource.h"

namespace vh {

namespace {
constexpr const char* kCookieHeader = "Cookie";
constexpr const char* kSetCookieHeader = "Set-Cookie";
constexpr const char* kServerKey = "Server";
constexpr const char* kUseCompressMsgKey = "UseCompressMsg";
constexpr const char* kMsgIdKey = "msgId";
constexpr const char* kSvrTimeKey = "svrTime";
constexpr const char* kCompressedUrlSuffix = "2";
constexpr const char* kLoginMsgId = "LoginReq";

std::string BoolName(bool value) { return value ? "True" : "False"; }

// An empty list gives an empty JSON array, so the key is still present in the message.
engine::JsonData TextArray(const std::vector<std::string>& texts) {
  engine::JsonData array = engine::JsonData::NewArray();
  for (const auto& text : texts) array.Add(text);
  return array;
}
}  // namespace

// A configured address wins over GlobalUrl. The last one is kept in mUrl so that only a change is
// logged, not each message.
std::string GameServer::InternalUrl() {
  std::string url = mConfig ? mConfig->GetPlatformString(kServerKey, "") : std::string();
  if (url.empty()) url = GlobalUrl;
  if (url != mUrl) {
    mUrl = url;
    engine::Debug::Log("GameServer url: " + mUrl);
  }
  return mUrl;
}

// The start scene's Compression value holds until the configuration has loaded and names a value.
// After that only "1" means compressed; any other text, "true" included, means plain.
bool GameServer::RefreshConfigValue() {
  if (!mConfig || !mConfig->LoadSuccess()) return Compression;
  std::string value = mConfig->GetString(kUseCompressMsgKey, "");
  if (value.empty()) return Compression;
  bool compressed = value == "1";
  if (value != mLoggedCompression) {
    mLoggedCompression = value;
    engine::Debug::Log("(Config)Compression is " + BoolName(compressed));
  }
  return compressed;
}

std::optional<std::string> GameServer::ToByte(const engine::JsonData& msg, bool compressed) const {
  const std::string& text = msg.ToJson(true);
  if (!compressed) {
    engine::Debug::Log("msg len: " + std::to_string(text.size()));
    return text;
  }
  std::string bytes;
  if (!CompressManager::CompressString(text, bytes, mCompressor)) return std::nullopt;
  char ratio[32];
  // The ratio is the compressed size as a percentage of the original: 250 bytes from 1000 log as
  // 25.00%. Empty text is given 0.00 to avoid dividing by zero.
  std::snprintf(ratio, sizeof ratio, "%.2f",
                text.empty() ? 0.0 : static_cast<double>(bytes.size()) / static_cast<double>(text.size()) * 100.0);
  engine::Debug::Log(std::string("compress:") + ratio + "% res: " + std::to_string(text.size()) +
                     " compress: " + std::to_string(bytes.size()));
  return bytes;
}

std::string GameServer::GetUrl(const std::string& router, bool compressed) {
  std::string url = InternalUrl() + router;
  // Compressed messages go to a route of their own: "/mail" becomes "/mail2".
  if (compressed) url += kCompressedUrlSuffix;
  return url;
}

GameSvrCallbackPtr GameServer::MakeCallback(bool compressed) {
  if (compressed) return std::make_shared<GameSvrCompressionCallback>();
  return std::make_shared<GameSvrCallback>();
}

void GameServer::Post(const std::string& url, std::optional<std::string> body, const std::string& msgId,
                      const HttpHeaders* headers, const WebRequestCallback& cb) {
  // A failure found before anything is sent goes through the same callback as a network error, so
  // the caller's wait object ends instead of waiting for a reply that cannot come.
  if (!body) {
    engine::Debug::LogError(kCompressFailedLog + msgId);
    cb->TouchError(MakeAsyncError(kCompressFailedLog + msgId));
    return;
  }
  IHttpClient* http = IHttpClient::Current();
  if (!http) {
    engine::Debug::LogError("GameServer needs the HTTP client.");
    cb->TouchError(MakeAsyncError(kNoInternet));
    return;
  }
  http->HttpPost(url, HttpManager::ContentType_UrlEncoded, std::move(*body), headers, cb, Timeout);
}

engine::JsonData GameServer::MakeMsg(const std::string& msgId) {
  engine::JsonData msg = engine::JsonData::NewObject();
  msg.Set(kMsgIdKey, msgId);
  return msg;
}

GameSvrCallbackPtr GameServer::SendMsg(const std::string& router, const engine::JsonData& msg) {
  // Read once per message: the route, the body and the way the reply is decoded must agree, and
  // the configuration could change between two reads.
  bool compressed = RefreshConfigValue();
  GameSvrCallbackPtr callback = MakeCallback(compressed);
  const engine::JsonData* id = msg.Find(kMsgIdKey);
  std::string msgId = id ? id->GetString() : std::string();
  // Added before the caller gets the object, so the login state and the clock are up to date when
  // the caller's own finish handlers run. The alive token is tested first because a reply can
  // outlast this server object.
  callback->SetFinish([this, alive = AliveToken(), msgId](const engine::JsonData& reply, const std::any&) {
    if (*alive) OnCheckErrorId(msgId, reply);
  });
  // The headers are copied into the request: a relogin does not change a message in flight.
  Post(GetUrl(router, compressed), ToByte(msg, compressed), msgId, &mCookie, callback->NewProgressCallback());
  return callback;
}

// The reply check of SendMsg is not attached here, so a login reply cannot start another login
// through its error id, nor does it set the server clock.
GameSvrCallbackPtr GameServer::Login() {
  bool compressed = RefreshConfigValue();
  GameSvrCallbackPtr callback = MakeCallback(compressed);
  engine::JsonData msg = MakeMsg(kLoginMsgId);
  IAuthBridge* auth = Auth();
  msg.Set("sessionKey", auth ? auth->GetKey() : std::string("Unknown"));
  auto request = std::make_shared<ProgressCallback<engine::WebRequestPtr>>();
  // Raised before Post, which can fail the request before it returns; the finish or the error
  // handler lowers it again.
  ++mLoginsInFlight;
  // Added before the wait object's handlers, so the cookie is in before the caller resumes.
  request->OnFinish.Add([this, alive = AliveToken(), compressed](const engine::WebRequestPtr& reply, const std::any&) {
    if (!*alive) return;
    --mLoginsInFlight;
    OnLoginReply(*reply, compressed);
  });
  request->OnError.Add([this, alive = AliveToken()](const AsyncError&, const std::any&) {
    if (!*alive) return;
    --mLoginsInFlight;
    mIsLogin = false;
  });
  callback->AttachProgressCallback(request);
  Post(GetUrl(Router_Login, compressed), ToByte(msg, compressed), kLoginMsgId, nullptr, request);
  return callback;
}

// The session cookie alone decides whether the login worked; the error id in the body is not
// looked at. Without a cookie the old one is dropped too, so later messages do not carry a stale
// session.
void GameServer::OnLoginReply(const engine::WebRequest& request, bool compressed) {
  std::optional<std::string> cookie = request.GetResponseHeader(kSetCookieHeader);
  if (!cookie || cookie->empty()) {
    engine::Debug::LogError("Failed to login." + GameSvrCallback::ReplyText(request, compressed).value_or(""));
    mIsLogin = false;
    mCookie.clear();
    return;
  }
  mIsLogin = true;
  mCookie[kCookieHeader] = *cookie;
}

// Purely local: the server is not told, and later messages simply go out without the cookie.
void GameServer::Logout() {
  mIsLogin = false;
  mCookie.erase(kCookieHeader);
}

void GameServer::OnCheckErrorId(const std::string& msgId, const engine::JsonData& msg) {
  const engine::JsonData* errorId = msg.Find(kErrorIdKey);
  // Without an id the reply was already logged as an error; there is nothing to report.
  if (!errorId || !errorId->IsString()) return;
  const std::string& id = errorId->GetString();
  if (id == kSuccessErrorId) {
    engine::Debug::Log(msgId + " successed.");
    if (const engine::JsonData* svrTime = msg.Find(kSvrTimeKey)) mSvrTime = svrTime->GetLong();
    mSvrTimeLastUpdate = engine::WallClock::UnixSeconds();
    mLocalTimeDiff = mSvrTimeLastUpdate - mSvrTime;
    return;
  }
  // The caller still receives the refused reply with its error id. The wait object of the new
  // login is not kept here; the request's handlers hold it until the login ends.
  if (id == kNoLogin || id == kInvalidSessionId) {
    mIsLogin = false;
    // Several replies may report the lapse at once: one login answers them all.
    if (mLoginsInFlight == 0) Login();
  } else if (id != kBeKick) {
    engine::Debug::LogError("Msg " + msgId + " ErrorId:" + id);
  }
  // Reached by each id except success. Lapsed sessions and kicks are only traced, while the other
  // ids were also logged as errors above.
  TraceEvent(kServerErrEvent, id);
}

void GameServer::TraceEvent(const std::string& eventName, const std::string& err) {
  IAuthBridge* auth = Auth();
  // Without an account bridge there is nowhere to send the event, so it is dropped.
  if (!auth) return;
  engine::JsonData properties = engine::JsonData::NewObject();
  properties.Set("err", err);
  auth->TraceEvent(eventName, properties.ToJson(true));
}

void GameServer::OnNetError(const AsyncError& error) { TraceEvent(kNetErrEvent, ErrorMessage(error)); }

// Local time minus the offset: if a reply with svrTime 970 came at local time 1000, the offset is
// 30 and a call at 1010 returns 980. While no server time is known, or more than 600 seconds after
// the last successful reply, the plain local time is returned.
std::int64_t GameServer::GetServerTime() const {
  std::int64_t now = engine::WallClock::UnixSeconds();
  if (mSvrTime != 0 && now - mSvrTimeLastUpdate <= kServerTimeValidSeconds) return now - mLocalTimeDiff;
  return now;
}

GameSvrCallbackPtr GameServer::LoadPlayerData() {
  engine::Debug::Log("LoadPlayerData is sent.");
  return SendMsg(Router_LoadPlayerData, MakeMsg("LoadPlayerDataReq"));
}

GameSvrCallbackPtr GameServer::UpdatePlayerData(const engine::JsonData& dataRoot) {
  engine::JsonData msg = MakeMsg("UpdatePlayerDataReq");
  msg.Set("dataRoot", dataRoot);
  engine::Debug::Log("UpdatePlayerData is sent.");
  return SendMsg(Router_UpdatePlayerData, msg);
}

GameSvrCallbackPtr GameServer::LoadRank(const std::string& type) {
  engine::JsonData msg = MakeMsg("LoadRankReq");
  msg.Set("rankType", type);
  return SendMsg(Router_LoadRank, msg);
}

GameSvrCallbackPtr GameServer::GetWeekRankAward(const std::string& type) {
  engine::JsonData msg = MakeMsg("GetWeekRankAwardReq");
  msg.Set("rankType", type);
  return SendMsg(Router_GetWeekRankAward, msg);
}

GameSvrCallbackPtr GameServer::GetRankRefreshInfo() {
  return SendMsg(Router_GetRankRefreshInfo, MakeMsg("GetRankRefreshInfoReq"));
}

GameSvrCallbackPtr GameServer::GetSvrTime() { return SendMsg(Router_GetSvrTime, MakeMsg("GetSvrTimeReq")); }

// The mail messages share one route, and the msgId tells them apart. The like and pay messages
// work the same way on their routes.
GameSvrCallbackPtr GameServer::GetMailState() { return SendMsg(Router_Mail, MakeMsg("GetMailStateReq")); }

GameSvrCallbackPtr GameServer::GetMailInfo() { return SendMsg(Router_Mail, MakeMsg("GetMailInfoReq")); }

GameSvrCallbackPtr GameServer::ReceiveMail(std::uint32_t id) {
  engine::JsonData msg = MakeMsg("ReceiveMailReq");
  msg.Set("id", id);
  return SendMsg(Router_Mail, msg);
}

GameSvrCallbackPtr GameServer::LikeScene(const std::string& sceneName) {
  engine::JsonData msg = MakeMsg("LikeSceneReq");
  msg.Set("sceneName", sceneName);
  return SendMsg(Router_Like, msg);
}

GameSvrCallbackPtr GameServer::GetLikeCount(const std::vector<std::string>& sceneNameList) {
  engine::JsonData msg = MakeMsg("GetLikeCountReq");
  msg.Set("sceneNameList", TextArray(sceneNameList));
  return SendMsg(Router_Like, msg);
}

GameSvrCallbackPtr GameServer::ConfirmPay(const std::vector<std::string>& orderIds) {
  engine::JsonData msg = MakeMsg("ConfirmPayReq");
  msg.Set("orderIds", TextArray(orderIds));
  return SendMsg(Router_Pay, msg);
}

GameSvrCallbackPtr GameServer::QueryPay() { return SendMsg(Router_Pay, MakeMsg("QueryPayReq")); }

}  // namespace vh
