#pragma once
// The game-server client: builds each request as a small JSON message, posts it, keeps the
// login cookie, checks the error id of every reply, logs in again when the login lapsed, and
// keeps an estimate of the server clock.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/GameSvrCallback.h"
#include "core/net/HttpManager.h"
#include "core/net/IAuthBridge.h"
#include "core/net/IRemoteConfig.h"
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/storage/CompressManager.h"
#include "platform/data/JsonData.h"
#include "platform/object/Ref.h"

namespace vh {

inline constexpr const char* kNoLogin = "NoLogin";
inline constexpr const char* kInvalidSessionId = "InvalidSessionId";
inline constexpr const char* kBeKick = "BeKick";
inline constexpr const char* kServerErrEvent = "ServerErr";
inline constexpr const char* kNetErrEvent = "NetErr";
// Logged, and the request's error, when a message cannot be compressed: nothing is posted.
inline constexpr const char* kCompressFailedLog = "GameServer could not compress the message, not sent: ";

class GameServer : public Singleton<GameServer>, public IManagerBase {
 public:
  // Values of the start scene.
  bool Offline = false;
  bool Compression = false;
  std::string GlobalUrl;
  std::string Router_Login;
  std::string Router_UpdatePlayerData;
  std::string Router_LoadPlayerData;
  std::string Router_LoadRank;
  std::string Router_GetRankRefreshInfo;
  std::string Router_GetWeekRankAward;
  std::string Router_GetSvrTime;
  std::string Router_Mail;
  std::string Router_Like;
  std::string Router_Pay;
  int Timeout = 4;

  // The server clock correction holds this long after the last successful reply.
  static constexpr std::int64_t kServerTimeValidSeconds = 600;

  void Initial() override {}
  void Release() override {}

  // Wiring of start-up.
  void SetRemoteConfig(IRemoteConfig* config) { mConfig.Reset(config); }
  void SetAuthProvider(AuthProvider provider) { mAuth = std::move(provider); }
  // The codec of compressed messages; zlib unless replaced (tests).
  void SetCompressor(CompressManager::Codec codec) { mCompressor = std::move(codec); }

  GameSvrCallbackPtr Login();
  GameSvrCallbackPtr LoadPlayerData();
  GameSvrCallbackPtr UpdatePlayerData(const engine::JsonData& dataRoot);
  GameSvrCallbackPtr LoadRank(const std::string& type);
  GameSvrCallbackPtr GetWeekRankAward(const std::string& type);
  GameSvrCallbackPtr GetRankRefreshInfo();
  GameSvrCallbackPtr GetSvrTime();
  GameSvrCallbackPtr GetMailState();
  GameSvrCallbackPtr GetMailInfo();
  GameSvrCallbackPtr ReceiveMail(std::uint32_t id);
  GameSvrCallbackPtr LikeScene(const std::string& sceneName);
  GameSvrCallbackPtr GetLikeCount(const std::vector<std::string>& sceneNameList);
  GameSvrCallbackPtr ConfirmPay(const std::vector<std::string>& orderIds);
  GameSvrCallbackPtr QueryPay();

  static engine::JsonData MakeMsg(const std::string& msgId);
  GameSvrCallbackPtr SendMsg(const std::string& router, const engine::JsonData& msg);
  void Logout();
  std::int64_t GetServerTime() const;
  void OnNetError(const AsyncError& error);

  std::int64_t SvrTime() const { return mSvrTime; }
  std::int64_t SvrTimeLastUpdate() const { return mSvrTimeLastUpdate; }
  std::int64_t LocalTimeDiff() const { return mLocalTimeDiff; }
  bool IsLogin() const { return mIsLogin; }

 private:
  // The address and the compression choice are read for every message, from the
  // configuration in force then.
  std::string InternalUrl();
  bool RefreshConfigValue();
  // The request body; nothing when compression fails.
  std::optional<std::string> ToByte(const engine::JsonData& msg, bool compressed) const;
  std::string GetUrl(const std::string& router, bool compressed);
  static GameSvrCallbackPtr MakeCallback(bool compressed);
  // Fails the request (logged) instead of posting when the body could not be made.
  void Post(const std::string& url, std::optional<std::string> body, const std::string& msgId, const HttpHeaders* headers,
            const WebRequestCallback& cb);
  void OnLoginReply(const engine::WebRequest& request, bool compressed);
  void OnCheckErrorId(const std::string& msgId, const engine::JsonData& msg);
  void TraceEvent(const std::string& eventName, const std::string& err);
  IAuthBridge* Auth() const { return mAuth ? mAuth() : nullptr; }

  std::int64_t mSvrTime = 0;
  std::int64_t mSvrTimeLastUpdate = 0;
  std::int64_t mLocalTimeDiff = 0;
  std::string mUrl;
  std::string mLoggedCompression;
  HttpHeaders mCookie;
  bool mIsLogin = false;
  int mLoginsInFlight = 0;
  engine::Ref<IRemoteConfig> mConfig;
  AuthProvider mAuth;
  CompressManager::Codec mCompressor = CompressManager::Compresszlib;
};

}  // namespace vh
