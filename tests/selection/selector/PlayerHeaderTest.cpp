#include <gtest/gtest.h>

#include <string>

#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"
#include "player/data/PlayerData.h"
#include "selection/selector/SceneSelectorPlayerInfo.h"
#include "tests/support/selection/SelectionWorld.h"

namespace {

using vh::SceneSelectorPlayerInfo;

TEST(PlayerHeaderTest, TheStaminaTimerShowsMinutesAndSecondsToTheNextPoint) {
  struct Case {
    const char* name;
    float stamina;
    std::int64_t sinceTick;
    const char* text;
  };
  // Cap 30; 6 points an hour is one point every 10 minutes.
  const Case cases[] = {
      {"full", 30.0f, 30, "00:00"},
      {"above the cap", 31.0f, 30, "00:00"},
      {"one point below, 30 s after the tick", 29.0f, 30, "10:30"},
      {"half a point gained", 29.5f, 30, "05:30"},
      {"a left of exactly 60 shows 59", 29.0f, 0, "10:59"},
  };
  const std::int64_t now = 1'800'000'000;
  for (const Case& c : cases)
    EXPECT_EQ(SceneSelectorPlayerInfo::StaminaTimerText(c.stamina, 30, now - c.sinceTick, now, 6.0f), c.text) << c.name;
}

TEST(PlayerHeaderTest, WithoutTheHomeTheFurnitureShowsNoneOfNone) {
  vhtest::SelectionWorld world;
  engine::GameObject* header = engine::GameObject::CreateUI("Header", nullptr);
  auto* info = header->AddComponent<SceneSelectorPlayerInfo>();
  info->HomeFurnitureText = engine::GameObject::CreateUI("Home", header)->AddComponent<engine::Text>();
  info->GhostText = engine::GameObject::CreateUI("Ghosts", header)->AddComponent<engine::Text>();
  world.players().record().ghostData["1"] = 101;
  info->RefreshUI();
  EXPECT_EQ(info->HomeFurnitureText->text(), "0/0");
  EXPECT_EQ(info->GhostText->text(), "1/2");
}

}  // namespace
