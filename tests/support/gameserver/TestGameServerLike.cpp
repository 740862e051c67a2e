/*
 * Keeps a like total per scene and, separately, the scenes each account has liked, so that
 * repeated likes from one account count once.
 */
#include "tests/support/gameserver/TestGameServer.h"

namespace vhtest {

void TestGameServer::SetLikeCount(const std::string& sceneName, int count) {
  std::lock_guard lock(mMutex);
  // Sets the total only; accounts that already liked the scene are still remembered and cannot
  // raise it again.
  mLikeCounts[sceneName] = count;
}

int TestGameServer::LikeCount(const std::string& sceneName) const {
  std::lock_guard lock(mMutex);
  auto found = mLikeCounts.find(sceneName);
  return found != mLikeCounts.end() ? found->second : 0;
}

bool TestGameServer::AnswerLike(const std::string& msgId, const std::string& account, const nlohmann::json& body,
                                nlohmann::json& reply) {
  if (msgId == "GetLikeCountReq") {
    nlohmann::json counts = nlohmann::json::object();
    nlohmann::json liked = nlohmann::json::object();
    const std::set<std::string>& mine = mLikedBy[account];
    for (const auto& name : body.value("sceneNameList", nlohmann::json::array())) {
      // Entries that are not text are skipped, as reading them as a string would throw.
      if (!name.is_string()) continue;
      const std::string scene = name.get<std::string>();
      counts[scene] = mLikeCounts[scene];
      liked[scene] = mine.contains(scene);
    }
    reply["likeScene"] = counts;
    reply["playerLike"] = liked;
    return true;
  }
  if (msgId == "LikeSceneReq") {
    const std::string scene = body.value("sceneName", std::string());
    // insert reports whether the scene was new to this account. From a count of 5, a first like
    // answers 6, the same account again 6, and another account 7.
    if (mLikedBy[account].insert(scene).second) ++mLikeCounts[scene];
    reply["like"] = mLikeCounts[scene];
    return true;
  }
  return false;
}

}  // namespace vhtest
