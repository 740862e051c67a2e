#pragma once
// A legacy player record as the standard XML serialiser wrote it into the settings store, with
// its achievement counters, and the store writes a test needs.
#include <string>

#include "core/storage/IPersistent.h"
#include "tests/support/login/LoginWorld.h"

namespace logintest {

// The XML text stored as it is, as the earlier game's serialiser left it.
struct RawXml {
  std::string text;
};

}  // namespace logintest

template <>
struct vh::XmlValue<logintest::RawXml> {
  static std::string ToXml(const logintest::RawXml& value) { return value.text; }
};

namespace logintest {

// Gold 500, two scenes of the test tables (scene_a with 3 successes and a found key, maker_a a
// player-made scene with a found key) and one the tables lack.
inline constexpr const char* kLegacyXml = R"(<?xml version="1.0" encoding="utf-16"?>
<PlayerData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema" Gold="500" Stamina="12.5" AdTicket="4" HintFindout="2" LastLoginTime="1700000000" LastLogoutTime="1700000100" WatchADForGoldCount="3" LastStaminaUpdate="1700000050" ShowReviewDialog="true" InfiniteAdTicket="false" InfiniteStamina="false" DoubleGold="true" UnlockAll="false" LastAutoStaminaUpdate="1700000060" NeedCheck18Pay="true">
  <SceneDataCollection>
    <Item>
      <Key><string>scene_a</string></Key>
      <Value>
        <SceneData>
          <SceneResName>res_a</SceneResName>
          <SceneName>scene_a</SceneName>
          <KeyState>
            <Item><Key><string>fox</string></Key><Value><KeyData><BeFound>true</BeFound><FoundTime>12</FoundTime><Hint>false</Hint></KeyData></Value></Item>
          </KeyState>
          <DoubleGoldIndex>-1</DoubleGoldIndex>
          <UnlockByGold>true</UnlockByGold>
          <LastFinishTime>1699999000</LastFinishTime>
          <CanSkipNextCD>false</CanSkipNextCD>
          <MasterPoint>40</MasterPoint>
          <MoonLevel>2</MoonLevel>
          <Enter>5</Enter>
          <Success>3</Success>
          <MinTime>31.5</MinTime>
          <AverageTime>40</AverageTime>
          <TotalTime>120</TotalTime>
        </SceneData>
      </Value>
    </Item>
    <Item>
      <Key><string>maker_a</string></Key>
      <Value>
        <SceneData>
          <SceneName>maker_a</SceneName>
          <KeyState>
            <Item><Key><string>owl</string></Key><Value><KeyData><BeFound>true</BeFound><FoundTime>7</FoundTime><Hint>true</Hint></KeyData></Value></Item>
          </KeyState>
          <Success>1</Success>
        </SceneData>
      </Value>
    </Item>
    <Item>
      <Key><string>gone_scene</string></Key>
      <Value><SceneData><SceneName>gone_scene</SceneName><Success>9</Success></SceneData></Value>
    </Item>
  </SceneDataCollection>
  <AchievementPoint>17</AchievementPoint>
  <ShopData>
    <ShopItemCountCollection>
      <Item><Key><int>3</int></Key><Value><int>2</int></Value></Item>
    </ShopItemCountCollection>
    <WxShareSessionTime>1690000000</WxShareSessionTime>
    <WxShareTimelineTime>1690000500</WxShareTimelineTime>
  </ShopData>
  <LastSceneId>1001</LastSceneId>
</PlayerData>)";

inline constexpr const char* kLegacyAchievements = R"({"AchievementPlayRecord":{"3":1},"FindFox":7,"Days":"12","Junk":[1]})";

inline void WriteLegacy(vhtest::LoginWorld& world, const std::string& xml, const std::string& achievements) {
  world.Start();
  world.store().SaveData("PlayerData", RawXml{xml});
  world.store().SaveData<std::string>("AchievementData", achievements);
  world.Kill();
}

}  // namespace logintest

