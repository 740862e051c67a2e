/*
 * Listener methods describe an event as a lambda that fills a JSON object and returns the event's
 * name; TraceEvent runs it, adds the time and passes name and text to the account bridge. Star,
 * gold and level are read from the current record at that moment, with zero standing in when there
 * is none. Helpers in the unnamed namespace serve events that share one shape. Nothing is queued,
 * so an event raised while there is no bridge is lost.
 */
#include "shell/follow/BIFollow.h"

#include <nlohmann/json.hpp>

#include "core/events/GameFollow.h"
#include "core/time/DateTimeUtil.h"
#include "platform/log/Debug.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneInfo.h"
#include "shell/auth/AuthManager.h"

namespace vh {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kMovieToken = "m3kzpa";
constexpr const char* kComicToken = "r4vybq";

std::uint32_t Gold() {
  const PlayerData* record = CurrentRecord();
  return record ? record->gold : 0;
}
std::int32_t Star() {
  PlayerData* record = CurrentRecord();
  return record ? record->GetTotalStarCount() : 0;
}
// A null scene gives an empty name, so events built from a SceneInfo write "" where ChangeEvent
// can write null.
std::string SceneName(const SceneInfo* info) { return info ? info->SceneName() : std::string(); }
// Tests data() and not empty(): a default-constructed view has a null pointer and becomes JSON
// null, while a view of "" has a pointer and stays a string.
Json NullableText(std::string_view text) { return text.data() ? Json(std::string(text)) : Json(nullptr); }

// The lambda captures by reference, which holds because TraceEvent runs it before returning. The
// other by-reference lambdas here rely on the same rule.
void SceneEvent(const char* name, const SceneInfo* info) {
  BIFollow::TraceEvent([&](Json& p) {
    p["sceneName"] = SceneName(info);
    p["star"] = Star();
    return name;
  });
}

// Gold and experience changes share this shape. Both enums are sent as their integer values, so
// renumbering either one changes what the analytics receive.
void ChangeEvent(const char* name, std::string_view scenename, ResChangeLocation place, OperatorType type,
                 std::uint32_t count) {
  BIFollow::TraceEvent([&](Json& p) {
    p["sceneName"] = NullableText(scenename);
    p["action"] = static_cast<int>(place);
    p["result"] = static_cast<int>(type);
    p["amount"] = count;
    return name;
  });
}

// The caller chooses the property's key. Unlike in ChangeEvent, a null view is written here as an
// empty string.
void TextEvent(const char* name, const char* key, std::string_view text) {
  BIFollow::TraceEvent([&](Json& p) {
    p[key] = std::string(text);
    return name;
  });
}

}  // namespace

void BIFollow::TraceEvent(const Fill& fill) {
  // Checked before fill runs, so that no property is worked out when there is nobody to send it
  // to.
  IAuth* auth = AuthManager::Current();
  if (!auth) {
    engine::Debug::LogWarning("BIFollow: no account bridge for the analytics event");
    return;
  }
  Json properties = Json::object();
  const std::string name = fill(properties);
  // Set after fill, so a "time" property written by a lambda would be overwritten.
  properties["time"] = DateTimeUtil::GetTimeStamp();
  auth->TraceEvent(name, properties.dump());
}

void BIFollow::AdjustTraceEvent(const std::string& token) {
  // Without a bridge the token is dropped with no log line, unlike in TraceEvent.
  if (IAuth* auth = AuthManager::Current()) auth->AdjustTraceEvent(token);
}

void BIFollow::OnBuyStaminaByGold() {
  TraceEvent([](Json& p) {
    p["gold"] = Gold();
    p["star"] = Star();
    return "BuyStaminaByGold";
  });
}

void BIFollow::OnGetAdTicket() {
  TraceEvent([](Json& p) {
    const PlayerData* record = CurrentRecord();
    p["adTicket"] = record ? record->adTicket : 0;
    p["star"] = Star();
    p["gold"] = Gold();
    return "GetAdTicket";
  });
}

void BIFollow::OnOpenShop() {
  TraceEvent([](Json& p) {
    p["gold"] = Gold();
    p["star"] = Star();
    return "EnterShop";
  });
}

// Star is written before gold here and after it in OnBuyStaminaByGold. The ordered JSON type keeps
// insertion order, so swapping the lines changes the text that is sent.
void BIFollow::OnBuyHintByGold() {
  TraceEvent([](Json& p) {
    p["star"] = Star();
    p["gold"] = Gold();
    return "BuyHintByGold";
  });
}

// Two reports can leave here: the EnterScene event, then a token if the name is exactly one of the
// two below. A null scene has an empty name and matches neither.
void BIFollow::OnSceneEnter(const SceneInfo* info) {
  SceneEvent("EnterScene", info);
  const std::string name = SceneName(info);
  if (name == "movie") AdjustTraceEvent(kMovieToken);
  else if (name == "comic") AdjustTraceEvent(kComicToken);
}

void BIFollow::OnSceneLeave(const SceneInfo* info) {
  TraceEvent([&](Json& p) {
    p["sceneName"] = SceneName(info);
    p["star"] = Star();
    // Stays 0 when there is no GameFollow, the key is absent or its value is not a number. The
    // is_number check has to precede get, which throws on a string, for example.
    std::int64_t playTime = 0;
    if (GameFollow* follow = GameFollow::GetSingleton()) {
      const Json& data = follow->UserData();
      auto found = data.find(GameFollow::UserData_ScenePlayTime);
      if (found != data.end() && found->is_number()) playTime = found->get<std::int64_t>();
    }
    p["playTime"] = playTime;
    return "LeaveScene";
  });
}

void BIFollow::OnSceneMissionCompleted(const SceneInfo* info) { SceneEvent("SceneMissionFinish", info); }
void BIFollow::OnSceneAllCompleted(const SceneInfo* info) { SceneEvent("SceneAllFinish", info); }

void BIFollow::OnUseHint(const SceneInfo* info) {
  TraceEvent([&](Json& p) {
    p["sceneName"] = SceneName(info);
    return "UseHint";
  });
}

void BIFollow::OnWxShare(SocialShareType type) {
  // Share types other than these two leave the name null and send nothing; the check below is
  // needed because a std::string cannot be built from a null pointer.
  const char* name = type == SocialShareType::Session    ? "WxShareSession"
                     : type == SocialShareType::Timeline ? "WxShareTimeline"
                                                         : nullptr;
  if (name) TraceEvent([name](Json&) { return name; });
}

void BIFollow::OnWatchAd(FollowWatchAdType type, const SceneInfo* info) {
  TraceEvent([&](Json& p) {
    p["type"] = static_cast<int>(type);
    p["sceneName"] = SceneName(info);
    return "WatchAd";
  });
}

void BIFollow::OnGoldChange(std::string_view scenename, ResChangeLocation place, OperatorType type, std::uint32_t count) {
  ChangeEvent("GoldChange", scenename, place, type, count);
}

void BIFollow::OnExpChange(std::string_view scenename, ResChangeLocation place, OperatorType type, std::uint32_t count) {
  ChangeEvent("ExpChange", scenename, place, type, count);
}

void BIFollow::OnAdNoReady(int type) {
  TraceEvent([type](Json& p) {
    p["type"] = type;
    return "AdNoReady";
  });
}

// The level the record holds when the event is handled, whatever the event carries.
void BIFollow::OnLevelUp(std::uint32_t) {
  TraceEvent([](Json& p) {
    const PlayerData* record = CurrentRecord();
    p["level"] = record ? record->level : 0u;
    return "LevelUp";
  });
}

// The key in quotes is part of the data sent, so it must keep its spelling even if the parameter
// is renamed.
void BIFollow::OnPaymentStart(std::string_view prodId) { TextEvent("PaymentStart", "prodId", prodId); }
void BIFollow::OnPaymentSuccess(std::string_view prodId) { TextEvent("PaymentSuccess", "prodId", prodId); }
void BIFollow::OnMarkRepair(std::string_view markName) { TextEvent("MarkRepair", "markName", markName); }
void BIFollow::OnMarkChangePattern(std::string_view markName) { TextEvent("MarkChangePattern", "markName", markName); }

void BIFollow::OnTreeLevelUp() {
  // This event has no properties of its own, so its JSON holds just the time.
  TraceEvent([](Json&) { return "TreeLevelUp"; });
}

void BIFollow::OnSignIn(int type, int ad) {
  TraceEvent([&](Json& p) {
    p["type"] = type;
    p["ad"] = ad;
    return "SignIn";
  });
}

// Both names are copied into the JSON, so the views need to last only for the call.
void BIFollow::OnPlayerRename(std::string_view oldName, std::string_view newName) {
  TraceEvent([&](Json& p) {
    p["oldName"] = std::string(oldName);
    p["newName"] = std::string(newName);
    return "PlayerRename";
  });
}

void BIFollow::OnGetAchievementAward(int achId, int achPoint) {
  TraceEvent([&](Json& p) {
    p["achId"] = achId;
    p["achPoint"] = achPoint;
    return "GetAchievementAward";
  });
}

void BIFollow::OnAvatarDress(std::uint32_t itemId, std::uint32_t oldItem) {
  TraceEvent([&](Json& p) {
    p["itemId"] = itemId;
    p["oldItem"] = oldItem;
    return "AvatarDress";
  });
}

}  // namespace vh
