#include <ctime>

#include "tests/support/gameserver/TestGameServer.h"

namespace vhtest {

void TestGameServer::SetRankRefreshInfo(nlohmann::json members) {
  std::lock_guard lock(mMutex);
  mRankRefreshInfo = std::move(members);
}

bool TestGameServer::AnswerRankRefresh(const std::string& msgId, nlohmann::json& reply) const {
  if (msgId != "GetRankRefreshInfoReq") return false;
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  const std::int64_t week = 604800;
  nlohmann::json members = mRankRefreshInfo.value_or(nlohmann::json{
      {"TowerBeginTime", now - 3600}, {"TowerEndTime", now + week}, {"AdvRankRefreshTime", now + week},
      {"SurvRankRefreshTime", now + week}, {"PassRankRefreshTime", now + week}, {"VolumeRankRefreshTime", now + week},
      {"GarbageRankRefreshTime", now + week}, {"EndlessRankRefreshTime", now + week}});
  for (auto& [key, value] : members.items()) reply[key] = value;
  return true;
}

}  // namespace vhtest
