// The small player displays: the frame by level, the hint count and the right-hidden object.
#include <gtest/gtest.h>

#include "platform/data/JsonData.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"
#include "player/data/PlayerData.h"
#include "player/displays/InvisibleInfiniteAdTicket.h"
#include "player/displays/PlayerDataShow.h"
#include "player/displays/PlayerFrame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/PlayerTestWorld.h"

namespace {

// Builds a three-row frame table and checks three displays that mirror the player record: the
// frame chosen by level, the hint count and an object hidden by a right. The component tests write
// the record before adding the component, then compare what it shows with what was written. The
// rows begin at levels 1, 10 and 20, and the 10 is stored as text, so the lookup has to read both
// forms.
nlohmann::ordered_json FrameTables() {
  nlohmann::ordered_json tables = vhtest::PlayerTestWorld::DefaultTables();
  tables["Table"]["PlayerFrame"] = {{"a", {{"Level", 1}, {"IconName", "wood"}, {"GroupName", "g"}}},
                                    {"b", {{"Level", "10"}, {"IconName", "silver"}, {"GroupName", "g"}}},
                                    {"c", {{"Level", 20}, {"IconName", "gold"}, {"GroupName", "g"}}}};
  return tables;
}

TEST(PlayerFrameTest, TheFrameIsTheLastRowBeforeTheFirstAboveTheLevel) {
  vhtest::TestGame game;
  vhtest::PlayerTestWorld world(FrameTables());
  struct Case {
    std::uint32_t level;
    const char* icon;
  };
  // 9 is still wood and 10 already silver, while 99 runs past the last row and keeps gold. Level 0
  // lies below the first row, so the null icon marks the case where no row may be found.
  for (const Case& c : {Case{1, "wood"}, Case{9, "wood"}, Case{10, "silver"}, Case{15, "silver"}, Case{20, "gold"},
                        Case{99, "gold"}, Case{0, nullptr}}) {
    const engine::JsonData* row = vh::PlayerFrame::FrameRow(c.level);
    if (!c.icon) {
      EXPECT_EQ(row, nullptr) << c.level;
      continue;
    }
    ASSERT_NE(row, nullptr) << c.level;
    EXPECT_EQ(row->Find("IconName")->GetString(), c.icon) << c.level;
  }
}

TEST(PlayerFrameTest, NoRowForTheLevelLogsAndLeavesTheImageEmpty) {
  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::PlayerTestWorld world(FrameTables());
  world.record().level = 0;
  engine::GameObject* object = engine::GameObject::CreateUI("Frame");
  auto* frame = object->AddComponent<vh::PlayerFrame>();
  frame->Frame = object->AddComponent<engine::Image>();
  // The image has to be assigned before this step, because the component is checked for what it
  // did with it afterwards.
  game.Step();
  EXPECT_EQ(log.Count("NoFound Frame"), 1);
  EXPECT_EQ(frame->Frame->sprite(), nullptr);
}

TEST(PlayerDataShowTest, TheHintCountIsRedrawnWithinOneUpdateAfterItChanges) {
  vhtest::TestGame game;
  vhtest::PlayerTestWorld world;
  world.record().hintFindout = 2;
  engine::GameObject* object = engine::GameObject::CreateUI("Hints");
  auto* show = object->AddComponent<vh::PlayerDataShow>();
  show->UpdateTime = 0.1f;
  show->HintFindout.Prefix = "x";
  show->HintFindout.Text = object->AddComponent<engine::Text>();
  game.Step();
  EXPECT_EQ(show->HintFindout.Text->text(), "x2");
  ASSERT_TRUE(world.record().AddHintFindout(1));
  // 0.12 s is just over the UpdateTime of 0.1 s, so one refresh must fall within it.
  game.StepSeconds(0.12);
  EXPECT_EQ(show->HintFindout.Text->text(), "x3");
  // A foreign text shows whether the component draws: about three intervals pass and it stays,
  // because the count is still 3.
  show->HintFindout.Text->SetText("untouched");
  game.StepSeconds(0.3);
  EXPECT_EQ(show->HintFindout.Text->text(), "untouched") << "an unchanged count is not drawn again";
}

TEST(InvisibleInfiniteAdTicketTest, TheRightHidesTheObject) {
  vhtest::TestGame game;
  vhtest::PlayerTestWorld world;
  // No step runs between adding the component and the check, so the object must already be hidden
  // when AddComponent returns.
  for (bool right : {false, true}) {
    world.record().infiniteAdTicket = right;
    engine::GameObject* object = engine::GameObject::Create("Mark");
    object->AddComponent<vh::InvisibleInfiniteAdTicket>();
    EXPECT_EQ(object->activeSelf(), !right);
  }
}

}  // namespace
