// The JSON record mapper as the player save uses it: a save text read into a record shaped
// like the player's (numbers of each width, flags, texts, lists, maps by text and by number,
// nested records, a free tree). A record that reads must write a text that reads back to the
// same text.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/JsonMapper.h"

namespace {

struct SceneRecord {
  std::int32_t stars = 0;
  std::int64_t bestTime = 0;
  bool keyState = false;
  std::vector<std::string> foundItems;

  static constexpr auto JsonMembers() {
    return std::tuple{engine::JsonField("stars", &SceneRecord::stars), engine::JsonField("bestTime", &SceneRecord::bestTime),
                      engine::JsonField("keyState", &SceneRecord::keyState),
                      engine::JsonField("foundItems", &SceneRecord::foundItems)};
  }
};

struct PlayerSave {
  float stamina = 0;
  double playSeconds = 0;
  std::int32_t gold = 0;
  std::uint32_t diamond = 0;
  std::int64_t lastLoginTime = 0;
  std::uint8_t level = 0;
  bool lastSceneOpen = false;
  std::string playerName;
  std::optional<std::string> guildName;
  std::vector<std::int32_t> unlockedScenes;
  std::map<std::string, std::int32_t> props;
  std::map<std::int32_t, SceneRecord> scenes;
  std::vector<SceneRecord> history;
  engine::JsonData extra;
  std::int32_t cached = 0;

  // A float past the integer's range cannot be cast (undefined); a stored save may hold one.
  std::int32_t StaminaByInt() const {
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    return stamina != stamina ? 0 : static_cast<std::int32_t>(std::clamp(stamina, -kLimit, kLimit));
  }
  std::int32_t GoldBank() const { return gold; }
  void SetGoldBank(std::int32_t value) { gold = value; }

  static constexpr auto JsonMembers() {
    return std::tuple{engine::JsonProperty("StaminaByInt", &PlayerSave::StaminaByInt),
                      engine::JsonProperty("GoldBank", &PlayerSave::GoldBank, &PlayerSave::SetGoldBank),
                      engine::JsonField("stamina", &PlayerSave::stamina),
                      engine::JsonField("playSeconds", &PlayerSave::playSeconds),
                      engine::JsonField("gold", &PlayerSave::gold),
                      engine::JsonField("diamond", &PlayerSave::diamond),
                      engine::JsonField("lastLoginTime", &PlayerSave::lastLoginTime),
                      engine::JsonField("level", &PlayerSave::level),
                      engine::JsonField("lastSceneOpen", &PlayerSave::lastSceneOpen),
                      engine::JsonField("playerName", &PlayerSave::playerName),
                      engine::JsonField("guildName", &PlayerSave::guildName),
                      engine::JsonField("unlockedScenes", &PlayerSave::unlockedScenes),
                      engine::JsonField("props", &PlayerSave::props),
                      engine::JsonField("scenes", &PlayerSave::scenes),
                      engine::JsonField("history", &PlayerSave::history),
                      engine::JsonField("extra", &PlayerSave::extra),
                      engine::JsonField("cached", &PlayerSave::cached, engine::JsonSkip)};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::JsonResult<PlayerSave> save = engine::JsonMapper::ToObject<PlayerSave>(text);
  if (!save.Ok()) return 0;
  std::string written = engine::JsonMapper::ToJson(*save.value);
  engine::JsonResult<PlayerSave> again = engine::JsonMapper::ToObject<PlayerSave>(written);
  if (!again.Ok() || engine::JsonMapper::ToJson(*again.value) != written) std::abort();
  return 0;
}
