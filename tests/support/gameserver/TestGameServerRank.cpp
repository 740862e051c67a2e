// The test server's rank routes: the refresh times, the boards and the weekly award claim.
#include <ctime>

#include "tests/support/gameserver/TestGameServer.h"

namespace vhtest {

void TestGameServer::SetRankRefreshInfo(nlohmann::json members) {
  std::lock_guard lock(mMutex);
  // Replaces the default set as a whole: members left out here are missing from the reply, not
  // filled in.
  mRankRefreshInfo = std::move(members);
}

bool TestGameServer::AnswerRankRefresh(const std::string& msgId, nlohmann::json& reply) const {
  if (msgId != "GetRankRefreshInfoReq") return false;
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  const std::int64_t week = 604800;
  // The defaults are worked out anew for each request, so they never run out. At a time of 1000000
  // the tower event began at 996400 and ends at 1604800.
  nlohmann::json members = mRankRefreshInfo.value_or(nlohmann::json{
      {"TowerBeginTime", now - 3600}, {"TowerEndTime", now + week}, {"AdvRankRefreshTime", now + week},
      {"SurvRankRefreshTime", now + week}, {"PassRankRefreshTime", now + week}, {"VolumeRankRefreshTime", now + week},
      {"GarbageRankRefreshTime", now + week}, {"EndlessRankRefreshTime", now + week}});
  // Written over the reply, so a member named like one already there, such as "svrTime", replaces
  // it.
  for (auto& [key, value] : members.items()) reply[key] = value;
  return true;
}

void TestGameServer::SetRankBoard(const std::string& rankType, nlohmann::json board) {
  std::lock_guard lock(mMutex);
  mRankBoards[rankType] = std::move(board);
}

nlohmann::json TestGameServer::RankBoard(const std::string& rankType) const {
  std::lock_guard lock(mMutex);
  auto found = mRankBoards.find(rankType);
  // An unknown board gives null JSON here; only a request creates the default one.
  return found == mRankBoards.end() ? nlohmann::json() : found->second;
}

bool TestGameServer::AnswerRank(const std::string& msgId, const nlohmann::json& body, nlohmann::json& reply) {
  if (msgId != "LoadRankReq" && msgId != "GetWeekRankAwardReq") return false;
  const std::string rankType = body.value("rankType", std::string());
  auto found = mRankBoards.find(rankType);
  if (found == mRankBoards.end()) {
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    // The default board is stored, not just answered, so its refreshTime stays the same on later
    // loads and RankBoard can see it.
    found = mRankBoards
                .emplace(rankType, nlohmann::json{{"rank", nlohmann::json::array()}, {"ranking", -1}, {"clearable", 1},
                                                  {"preRanking", -1}, {"preAward", 0}, {"refreshTime", now + 604800}})
                .first;
  }
  nlohmann::json& board = found->second;
  if (msgId == "LoadRankReq") {
    for (auto& [key, value] : board.items()) reply[key] = value;
    return true;
  }
  // The award can be claimed once: with preAward 1 and preRanking 3 the first claim answers 3 and
  // the next one −1.
  const bool claimable = board.value("preAward", 0) == 1;
  reply["ranking"] = claimable ? board.value("preRanking", -1) : -1;
  // Cleared on a refused claim too. The board is a reference into the map, so the next LoadRankReq
  // shows the 0.
  board["preAward"] = 0;
  return true;
}

}  // namespace vhtest
