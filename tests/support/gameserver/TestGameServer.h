#pragma once
// A game server for end-to-end tests, on a loopback HTTP server: "LoginReq" keys an account by
// its session key (the reply's cookie names it), "UpdatePlayerDataReq" stores the "dataRoot"
// per account, "LoadPlayerDataReq" returns it (none for a new account), and the login reply's
// "dataVersion", "level", "exp" and "gold" come from the stored record text. Switches make a
// message fail in transport or answer an error id; every request is logged.
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/net/LoopbackServer.h"

namespace vh {
class GameServer;
}

namespace vhtest {

class TestGameServer {
 public:
  static constexpr const char* kLoginRoute = "/login";
  static constexpr const char* kUpdateRoute = "/update";
  static constexpr const char* kLoadRoute = "/load";
  static constexpr const char* kMailRoute = "/mail";
  static constexpr const char* kRankRoute = "/rank";
  static constexpr const char* kLikeRoute = "/like";
  static constexpr const char* kCookieName = "vhsession";

  struct Request {
    std::string msgId;
    std::string account;  // the session key the cookie names; empty without one
    bool compressed = false;
    nlohmann::json body;
  };

  TestGameServer();

  // Points the client's address and routes at this server.
  void Configure(vh::GameServer& client) const;
  // The same as the fields of a start scene's "GameServer", online.
  nlohmann::json StartSceneFields() const;
  // Writes a copy of the start scene file whose game server is online against this server; false
  // when the file cannot be read, holds no "GameServer" or cannot be written.
  [[nodiscard]] bool WriteOnlineStartScene(const std::string& from, const std::string& to) const;

  // The next `times` messages of that id fail in transport (an HTTP error status).
  void FailNext(const std::string& msgId, int times = 1);
  // The next `times` messages of that id answer this error id.
  void AnswerNext(const std::string& msgId, const std::string& errorId, int times = 1);

  // The stored "dataRoot" of an account; none for a new account.
  std::optional<nlohmann::json> StoredRoot(const std::string& account) const;
  void SetStoredRoot(const std::string& account, nlohmann::json root);
  // A stored copy whose record text no reader maps.
  void SetUnmappableRoot(const std::string& account);
  // The stored record of an account, parsed from its "PlayerData" text; none without one.
  std::optional<nlohmann::json> StoredRecord(const std::string& account) const;

  // The mailbox of an account: "GetMailStateReq" answers the newest "createDate", "GetMailInfoReq"
  // the mails, "ReceiveMailReq" sets a mail's "receiveDate" ("NoExistMail", "HasBeenReceived").
  void AddMail(const std::string& account, nlohmann::json mail);
  std::vector<nlohmann::json> Mails(const std::string& account) const;

  // "GetRankRefreshInfoReq" answers these members (Unix seconds) beside "svrTime"; by default a
  // running tower event and every mode's refresh time a week from now.
  void SetRankRefreshInfo(nlohmann::json members);
  // The like counts of player-made scenes (0 for a scene not set): "GetLikeCountReq" answers
  // "likeScene" and, per account, "playerLike"; "LikeSceneReq" counts an account's first like of
  // a scene and answers the scene's "like".
  void SetLikeCount(const std::string& sceneName, int count);
  int LikeCount(const std::string& sceneName) const;

  // A board of "LoadRankReq": its "rank" entries and the player's "ranking", "clearable",
  // "preRanking", "preAward" and "refreshTime". An unknown board answers an empty weekly list
  // ending a week from now. "GetWeekRankAwardReq" answers the board's "preRanking" while
  // "preAward" is 1 (and clears it), else −1.
  void SetRankBoard(const std::string& rankType, nlohmann::json board);
  nlohmann::json RankBoard(const std::string& rankType) const;

  std::vector<Request> Requests() const;
  int Count(const std::string& msgId) const;
  void ClearRequests();

 private:
  void Handle(const httplib::Request& req, httplib::Response& res, bool compressed);
  nlohmann::json Answer(const std::string& msgId, const std::string& account, const nlohmann::json& body,
                        httplib::Response& res);
  // A switch set for this message id, taken: "" fails in transport.
  std::optional<std::string> TakeFault(const std::string& msgId);
  // Answers the mail messages into reply; false for any other message.
  bool AnswerMail(const std::string& msgId, const std::string& account, const nlohmann::json& body, nlohmann::json& reply);
  // Answers "GetRankRefreshInfoReq" into reply; false for any other message.
  bool AnswerRankRefresh(const std::string& msgId, nlohmann::json& reply) const;
  // Answers the like messages into reply; false for any other message.
  bool AnswerLike(const std::string& msgId, const std::string& account, const nlohmann::json& body, nlohmann::json& reply);
  // Answers "LoadRankReq" and "GetWeekRankAwardReq" into reply; false for any other message.
  bool AnswerRank(const std::string& msgId, const nlohmann::json& body, nlohmann::json& reply);
  static std::string AccountOf(const httplib::Request& req);

  mutable std::mutex mMutex;
  std::map<std::string, nlohmann::json> mRoots;
  std::map<std::string, std::vector<nlohmann::json>> mMails;
  std::optional<nlohmann::json> mRankRefreshInfo;
  std::map<std::string, int> mLikeCounts;
  std::map<std::string, std::set<std::string>> mLikedBy;  // account -> scene names
  std::map<std::string, nlohmann::json> mRankBoards;
  std::map<std::string, std::deque<std::string>> mFaults;
  std::vector<Request> mRequests;
  LoopbackServer mServer;
};

}  // namespace vhtest
