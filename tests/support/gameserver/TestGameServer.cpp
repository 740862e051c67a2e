/*
 * Answers the game client's messages over loopback HTTP and keeps what it is sent in memory, so
 * that a test can prepare server state and look at it afterwards. Each route ends in Handle, which
 * unpacks the body, logs the request, uses up a queued fault if there is one and otherwise lets
 * Answer build the reply. The message id in the body, not the route, picks the answer. Setters,
 * getters and request handlers share the maps and the log under mMutex; the answering helpers
 * expect it to be held already and must not lock it again.
 */
#include "tests/support/gameserver/TestGameServer.h"

#include <ctime>
#include <fstream>

#include "core/net/GameServer.h"
#include "core/storage/CompressManager.h"

namespace vhtest {
namespace {

constexpr const char* kErrorNoLogin = "NoLogin";

// The JSON of the record text inside a stored root; none when it is absent or not JSON.
std::optional<nlohmann::json> RecordOf(const nlohmann::json& root) {
  if (!root.is_object() || !root.contains("PlayerData") || !root["PlayerData"].is_string()) return std::nullopt;
  // With exceptions turned off, bad text gives a discarded value instead of a throw, which the
  // next line turns into none.
  nlohmann::json record = nlohmann::json::parse(root["PlayerData"].get<std::string>(), nullptr, false);
  if (record.is_discarded()) return std::nullopt;
  return record;
}

}  // namespace

TestGameServer::TestGameServer() {
  for (const char* route : {kLoginRoute, kUpdateRoute, kLoadRoute, kMailRoute, kRankRoute, kLikeRoute}) {
    mServer.server().Post(route, [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res, false); });
    // Each route has a twin with "2" added, such as "/login2", whose bodies are compressed in both
    // directions.
    mServer.server().Post(std::string(route) + "2",
                          [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res, true); });
  }
  // Started last, once the handlers are registered.
  mServer.Start();
}

void TestGameServer::Configure(vh::GameServer& client) const {
  client.GlobalUrl = mServer.Url("");
  client.Router_Login = kLoginRoute;
  client.Router_UpdatePlayerData = kUpdateRoute;
  client.Router_LoadPlayerData = kLoadRoute;
  client.Router_Mail = kMailRoute;
  client.Router_Like = kLikeRoute;
  client.Router_LoadRank = kRankRoute;
  // The three rank routers can share a route because Handle tells their messages apart by msgId.
  client.Router_GetWeekRankAward = kRankRoute;
  client.Router_GetRankRefreshInfo = kRankRoute;
}

nlohmann::json TestGameServer::StartSceneFields() const {
  return {{"Offline", false},
          {"GlobalUrl", mServer.Url("")},
          {"Router_Login", kLoginRoute},
          {"Router_UpdatePlayerData", kUpdateRoute},
          {"Router_LoadPlayerData", kLoadRoute},
          {"Router_Mail", kMailRoute},
          {"Router_Like", kLikeRoute},
          {"Router_LoadRank", kRankRoute},
          {"Router_GetWeekRankAward", kRankRoute},
          {"Router_GetRankRefreshInfo", kRankRoute}};
}

namespace {

// The "GameServer" component anywhere in a start scene's object tree; null without one.
nlohmann::ordered_json* FindGameServer(nlohmann::ordered_json& node) {
  // Searches depth first and returns the first match. The pointer leads into the given tree, so
  // the caller can edit the component in place.
  if (node.is_object()) {
    if (node.value("type", std::string()) == "GameServer") return &node;
    for (auto& [key, value] : node.items())
      if (nlohmann::ordered_json* found = FindGameServer(value)) return found;
  } else if (node.is_array()) {
    for (auto& value : node)
      if (nlohmann::ordered_json* found = FindGameServer(value)) return found;
  }
  return nullptr;
}

}  // namespace

bool TestGameServer::WriteOnlineStartScene(const std::string& from, const std::string& to) const {
  std::ifstream in(from);
  // A file that cannot be opened gives no JSON either, so it ends in the same false as a broken
  // one.
  nlohmann::ordered_json scene = nlohmann::ordered_json::parse(in, nullptr, false);
  if (scene.is_discarded()) return false;
  nlohmann::ordered_json* server = FindGameServer(scene);
  if (!server) return false;
  (*server)["fields"] = nlohmann::ordered_json(StartSceneFields());
  // Opened only after the scene is parsed and its server found, so an earlier failure leaves the
  // target untouched.
  std::ofstream out(to);
  out << scene.dump(1);
  return static_cast<bool>(out);
}

// An empty error id is the mark for a transport failure; Handle turns it into status 500.
void TestGameServer::FailNext(const std::string& msgId, int times) { AnswerNext(msgId, "", times); }

void TestGameServer::AnswerNext(const std::string& msgId, const std::string& errorId, int times) {
  std::lock_guard lock(mMutex);
  // Faults queue up per message id and are used in order: two of "A" followed by one FailNext give
  // "A", "A", a 500 and then normal answers.
  for (int i = 0; i < times; ++i) mFaults[msgId].push_back(errorId);
}

std::optional<nlohmann::json> TestGameServer::StoredRoot(const std::string& account) const {
  std::lock_guard lock(mMutex);
  auto found = mRoots.find(account);
  if (found == mRoots.end()) return std::nullopt;
  return found->second;
}

void TestGameServer::SetStoredRoot(const std::string& account, nlohmann::json root) {
  std::lock_guard lock(mMutex);
  mRoots[account] = std::move(root);
}

void TestGameServer::SetUnmappableRoot(const std::string& account) {
  // The text is valid JSON, so StoredRecord still returns it and a login reply carries level 9 and
  // gold [1]; it is the array in place of a number that makes the record unusable.
  SetStoredRoot(account, {{"PlayerData", R"({"gold":[1],"level":9})"}, {"AchievementData", "{}"}});
}

std::optional<nlohmann::json> TestGameServer::StoredRecord(const std::string& account) const {
  // Takes no lock here, since StoredRoot locks for itself and the mutex is not recursive.
  std::optional<nlohmann::json> root = StoredRoot(account);
  return root ? RecordOf(*root) : std::nullopt;
}

std::vector<TestGameServer::Request> TestGameServer::Requests() const {
  std::lock_guard lock(mMutex);
  return mRequests;
}

int TestGameServer::Count(const std::string& msgId) const {
  std::lock_guard lock(mMutex);
  int count = 0;
  for (const Request& request : mRequests) count += request.msgId == msgId;
  return count;
}

void TestGameServer::ClearRequests() {
  std::lock_guard lock(mMutex);
  mRequests.clear();
}

// Call with mMutex held. An emptied queue stays in the map and counts as no fault.
std::optional<std::string> TestGameServer::TakeFault(const std::string& msgId) {
  auto found = mFaults.find(msgId);
  if (found == mFaults.end() || found->second.empty()) return std::nullopt;
  std::string fault = found->second.front();
  found->second.pop_front();
  return fault;
}

std::string TestGameServer::AccountOf(const httplib::Request& req) {
  const std::string cookie = req.get_header_value("Cookie");
  const std::string prefix = std::string(kCookieName) + "=";
  // The cookie must begin with the prefix, and all that follows is the account: "vhsession=tom"
  // gives "tom". Any other header gives an empty account, which Answer refuses.
  return cookie.rfind(prefix, 0) == 0 ? cookie.substr(prefix.size()) : std::string();
}

void TestGameServer::Handle(const httplib::Request& req, httplib::Response& res, bool compressed) {
  std::string text = req.body;
  // A body that cannot be unpacked or has no msgId gets status 400 before the log is reached, so
  // Count does not see it.
  if (compressed && !vh::CompressManager::DecompressString(req.body, text, vh::CompressManager::Decompresszlib)) {
    res.status = 400;
    return;
  }
  nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
  if (body.is_discarded() || !body.is_object() || !body.contains("msgId")) {
    res.status = 400;
    return;
  }
  const std::string msgId = body["msgId"].get<std::string>();
  nlohmann::json reply;
  {
    std::lock_guard lock(mMutex);
    // A login has no cookie to go by yet, so its account comes from the body.
    const std::string account = msgId == "LoginReq" ? body.value("sessionKey", std::string()) : AccountOf(req);
    // Logged ahead of the fault check, so messages made to fail are counted as well.
    mRequests.push_back({msgId, account, compressed, body});
    std::optional<std::string> fault = TakeFault(msgId);
    if (fault && fault->empty()) {
      res.status = 500;
      return;
    }
    // A fault replaces Answer altogether, so a failed update stores nothing and a failed login
    // sets no cookie.
    reply = fault ? nlohmann::json{{"errorId", *fault}, {"msgId", msgId}} : Answer(msgId, account, body, res);
  }
  std::string out = reply.dump();
  if (compressed) {
    std::string bytes;
    vh::CompressManager::CompressString(out, bytes, vh::CompressManager::Compresszlib);
    out = std::move(bytes);
  }
  res.set_content(out, "text/plain");
}

nlohmann::json TestGameServer::Answer(const std::string& msgId, const std::string& account, const nlohmann::json& body,
                                      httplib::Response& res) {
  // Starts as a success with errorId "0"; the branches below add members or overwrite the error.
  nlohmann::json reply = {{"errorId", "0"}, {"msgId", msgId}, {"svrTime", static_cast<std::int64_t>(std::time(nullptr))}};
  if (msgId == "LoginReq") {
    res.set_header("Set-Cookie", std::string(kCookieName) + "=" + account);
    reply["dataVersion"] = "";
    auto stored = mRoots.find(account);
    if (stored != mRoots.end()) {
      // A new account, or one whose record text does not parse, still logs in, with an empty
      // dataVersion and no level, exp or gold.
      if (std::optional<nlohmann::json> record = RecordOf(stored->second)) {
        reply["dataVersion"] = record->value("dataVersion", std::string());
        for (const char* name : {"level", "exp", "gold"})
          if (record->contains(name)) reply[name] = (*record)[name];
      }
    }
    return reply;
  }
  // Everything except a login needs the account from the cookie.
  if (account.empty()) return {{"errorId", kErrorNoLogin}, {"msgId", msgId}};
  if (msgId == "UpdatePlayerDataReq") {
    mRoots[account] = body.value("dataRoot", nlohmann::json());
  } else if (msgId == "LoadPlayerDataReq") {
    auto stored = mRoots.find(account);
    // A new account gets a successful reply without dataRoot.
    if (stored != mRoots.end()) reply["dataRoot"] = stored->second;
  } else if (AnswerMail(msgId, account, body, reply)) {
  } else if (AnswerRankRefresh(msgId, reply)) {
  } else if (AnswerLike(msgId, account, body, reply)) {
  } else if (AnswerRank(msgId, body, reply)) {
  } else {
    // Reached only when each helper has returned false, meaning the message is not one of its own.
    reply["errorId"] = "UnknownMsg";
  }
  return reply;
}

}  // namespace vhtest
