/*
 * Checks the saved record of one scene: the moon and master levels it works out, the changes that
 * mark it dirty, its key records, its JSON text and its copies. The fixture starts a catalogue of
 * five scenes, and Record joins a new record to its row there, since moon levels and the saving of
 * found keys differ by scene type. Dirty checks need a clean start, so a test writes plain fields
 * directly, which leaves no mark, or calls ClearDirty after its preparation. Links to a parent
 * come from InitialDirtyData, which has to run before a change can reach the root.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/data/JsonMapper.h"
#include "scene/data/SceneData.h"
#include "tests/scene/catalogue/fixture/SceneFixture.h"

namespace vhtest {
namespace {

class SceneDataTest : public SceneFixture {
 protected:
  void SetUp() override {
    // Types 0, 19, 1 and 4 take different paths in the record. "plain" shares type 0 with "normal"
    // but has no thresholds, which separates the effect of the type from that of the list.
    StartCatalogue({SceneRow(1, "normal", {{"Type", 0}, {"MoonLevel", "3,6,9"}}), SceneRow(2, "text", {{"Type", 19}}),
                    SceneRow(3, "special", {{"Type", 1}}), SceneRow(4, "plain", {{"Type", 0}}),
                    SceneRow(5, "run", {{"Type", 4}})});
  }
  vh::SceneData Record(const std::string& name) {
    vh::SceneData data(name);
    data.SetSceneInfo(scenes->GetSceneInfo(name));
    return data;
  }
  // GetKey makes a missing key record, so k0 to k(count-1) become that many different found keys.
  // This marks the record, so a caller that checks dirtiness has to clear it afterwards.
  static void Find(vh::SceneData& data, int count) {
    for (int i = 0; i < count; ++i) data.GetKey("k" + std::to_string(i)).SetBeFound(true);
  }
};

TEST_F(SceneDataTest, MoonLevelsOfANormalSceneFollowItsThresholds) {
  // The pairs sit on both sides of the thresholds 3, 6 and 9: five found keys pass 3 but not 6 and
  // give level 1, and the sixth gives level 2. More than nine stays at 3.
  const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3}, {12, 3}};
  for (auto [found, level] : cases) {
    vh::SceneData data = Record("normal");
    Find(data, found);
    data.ClearDirty();
    EXPECT_EQ(data.GetMoonLevel(), level) << found << " found";
    EXPECT_EQ(data.moonLevel, level);
    // Reading the level also stores it when it is higher than the stored one, and that write is
    // the mark seen here. With 0 or 2 found the level stays 0, nothing is written and the record
    // stays clean.
    EXPECT_EQ(data.IsDirty(), level > 0) << found << " found";
  }
  vh::SceneData stored = Record("normal");
  // The stored level can be ahead of the keys. Four found keys answer 1, but the stored 3 is
  // neither lowered nor marked.
  stored.moonLevel = 3;
  Find(stored, 4);
  stored.ClearDirty();
  EXPECT_EQ(stored.GetMoonLevel(), 1);
  EXPECT_EQ(stored.moonLevel, 3);
  EXPECT_FALSE(stored.IsDirty());
}

TEST_F(SceneDataTest, MoonLevelsOfOtherFamilies) {
  vh::SceneData text = Record("text");
  // A text scene gets its level from successes instead of keys: two successes still give level 1,
  // and none gives 0.
  text.success = 2;
  EXPECT_EQ(text.GetMoonLevel(), 1);
  EXPECT_EQ(text.moonLevel, 1);
  EXPECT_TRUE(text.IsDirty());
  vh::SceneData fresh = Record("text");
  EXPECT_EQ(fresh.GetMoonLevel(), 0);
  EXPECT_FALSE(fresh.IsDirty());
  vh::SceneData plain = Record("plain");  // normal without thresholds
  Find(plain, 5);
  EXPECT_EQ(plain.GetMoonLevel(), 0);
  vh::SceneData run = Record("run");
  // A stored 2 does not show through here: this type answers 0 whatever the field holds.
  run.moonLevel = 2;
  EXPECT_EQ(run.GetMoonLevel(), 0);
}

TEST_F(SceneDataTest, MasterLevels) {
  // Levels start at 1 and change exactly at 100 points, where 99 is still level 1. From 1000 on
  // the answer stays 5, even for 99999.
  const std::pair<int, int> cases[] = {{0, 1}, {99, 1}, {100, 2}, {599, 3}, {1000, 5}, {1499, 5}, {1500, 5}, {99999, 5}};
  for (auto [points, level] : cases) {
    // No scene info is set, because the master level needs nothing but the points.
    vh::SceneData data("m");
    data.masterPoint = points;
    EXPECT_EQ(data.GetMasterLevel(), level) << points << " points";
  }
}

TEST_F(SceneDataTest, EverySetterMarksTheRecordExactlyWhenItShould) {
  struct Case {
    const char* name;
    std::function<void(vh::SceneData&)> change;
    // Expected for the record and for its root alike. Some setters mark even when the value stays
    // the same, such as AddMasterPoint(0), while SetEnter and SetSuccess compare first.
    bool marks;
  };
  // Each runs on a record with enter 1, success 2, minTime 40, moonLevel 2.
  const Case cases[] = {
      {"SetMoonLevel higher", [](vh::SceneData& d) { d.SetMoonLevel(3); }, true},
      {"SetMoonLevel same", [](vh::SceneData& d) { d.SetMoonLevel(2); }, false},
      {"SetMoonLevel lower", [](vh::SceneData& d) { d.SetMoonLevel(1); }, false},
      {"AddMasterPoint", [](vh::SceneData& d) { d.AddMasterPoint(0); }, true},
      {"SetLastFinishTime now", [](vh::SceneData& d) { d.SetLastFinishTime(); }, true},
      {"SetLastFinishTime", [](vh::SceneData& d) { d.SetLastFinishTime(0); }, true},
      {"SetCanSkipNextCD", [](vh::SceneData& d) { d.SetCanSkipNextCD(false); }, true},
      {"SetUnlockByGold", [](vh::SceneData& d) { d.SetUnlockByGold(); }, true},
      {"AddEnter", [](vh::SceneData& d) { d.AddEnter(); }, true},
      {"SetEnter same", [](vh::SceneData& d) { d.SetEnter(1); }, false},
      {"SetEnter other", [](vh::SceneData& d) { d.SetEnter(4); }, true},
      {"AddSuccess", [](vh::SceneData& d) { d.AddSuccess(); }, true},
      {"SetSuccess same", [](vh::SceneData& d) { d.SetSuccess(2); }, false},
      {"SetSuccess other", [](vh::SceneData& d) { d.SetSuccess(3); }, true},
      {"SetMinTime lower", [](vh::SceneData& d) { d.SetMinTime(30); }, true},
      {"SetMinTime higher", [](vh::SceneData& d) { d.SetMinTime(50); }, false},
      {"AddAverageTime", [](vh::SceneData& d) { d.AddAverageTime(10); }, true},
      {"AddTotalTime", [](vh::SceneData& d) { d.AddTotalTime(0); }, true},
      {"SetTotalTime", [](vh::SceneData& d) { d.SetTotalTime(0); }, true},
      {"GetKey makes", [](vh::SceneData& d) { d.GetKey("new"); }, false},
      {"key SetBeFound", [](vh::SceneData& d) { d.GetKey("new").SetBeFound(true); }, true},
      {"key SetFoundTime", [](vh::SceneData& d) { d.GetKey("new").SetFoundTime(5); }, true},
      {"key SetHint", [](vh::SceneData& d) { d.GetKey("new").SetHint(); }, true},
      {"ClearKeyData empty", [](vh::SceneData& d) { d.ClearKeyData(); }, false},
  };
  for (const Case& c : cases) {
    vh::DirtyData root;
    vh::SceneData data = Record("normal");
    data.enter = 1;
    data.success = 2;
    data.minTime = 40;
    data.moonLevel = 2;
    // Linked after the direct writes and before the change, so whatever the root sees was passed
    // up by the change itself.
    data.InitialDirtyData(&root);
    c.change(data);
    EXPECT_EQ(data.IsDirty(), c.marks) << c.name;
    EXPECT_EQ(root.IsDirty(), c.marks) << c.name;
  }
}

TEST_F(SceneDataTest, TimesKeepTheBestAndTheRunningAverage) {
  vh::SceneData data = Record("normal");
  data.SetMinTime(40);
  // A slower time is ignored, so 40 stays until 30 beats it.
  data.SetMinTime(50);
  EXPECT_EQ(data.minTime, 40u);
  data.SetMinTime(30);
  EXPECT_EQ(data.minTime, 30u);
  data.AddAverageTime(10);
  EXPECT_FLOAT_EQ(data.averageTime, 10.0f);
  // The first time is the average by itself; 20 after 10 gives (10 + 20) / 2 = 15.
  data.AddAverageTime(20);
  EXPECT_FLOAT_EQ(data.averageTime, 15.0f);
  EXPECT_FALSE(data.IsNewData());
  EXPECT_TRUE(Record("normal").IsNewData());
}

TEST_F(SceneDataTest, FoundFlagsOfUnsavedFamiliesNeverReachKeyState) {
  vh::SceneData special = Record("special");
  special.GetKey("fox").SetBeFound(true);
  // The same key again must not count twice, although this scene type keeps its found flags
  // outside keyState and so out of the saved text.
  special.GetKey("fox").SetBeFound(true);
  EXPECT_EQ(special.GetFoundKeyCount(), 1);
  EXPECT_TRUE(special.keyState.empty());
  EXPECT_EQ(engine::JsonMapper::ToJsonData(special).Find("keyState")->Count(), 0u);
  vh::SceneData normal = Record("normal");
  normal.GetKey("fox").SetBeFound(true);
  EXPECT_EQ(normal.keyState.size(), 1u);
  EXPECT_EQ(normal.GetFoundKeyCount(), 1);
}

TEST_F(SceneDataTest, TheSavedTextHasItsKeysInOrderAndReadsBack) {
  vh::SceneData data = Record("normal");
  // "owl" is made before "cat", yet the text lists "cat" first: keys are written in sorted order,
  // not in the order they were made.
  data.GetKey("owl").SetBeFound(true);
  data.GetKey("cat");
  data.canSkipNextCD = true;
  data.masterPoint = 120;
  data.moonLevel = 2;
  data.lastFinishTime = 1700000000;
  data.enter = 3;
  data.success = 1;
  data.minTime = 40;
  // 12.5 has an exact binary form, so the text comparison does not hang on rounding.
  data.averageTime = 12.5f;
  data.totalTime = 90;
  const std::string text =
      R"({"sceneName":"normal","keyState":{"cat":{"beFound":false,"foundTime":0,"hint":false},)"
      R"("owl":{"beFound":true,"foundTime":0,"hint":false}},"unlockByGold":false,"canSkipNextCD":true,)"
      R"("masterPoint":120,"moonLevel":2,"lastFinishTime":1700000000,"enter":3,"success":1,"minTime":40,)"
      R"("averageTime":12.5,"totalTime":90})";
  EXPECT_EQ(engine::JsonMapper::ToJson(data), text);

  // substr(1) drops the opening brace, which puts an unknown field at the front of the same
  // object. The reader has to skip it and still fill the rest.
  auto read = engine::JsonMapper::ToObject<vh::SceneData>(R"({"unknown":1,)" + text.substr(1));
  ASSERT_TRUE(read.Ok()) << read.error;
  vh::SceneData& back = *read.value;
  EXPECT_EQ(engine::JsonMapper::ToJson(back), text);
  // The reader links nothing; the fix-up does, and a key change then reaches the root.
  vh::DirtyData root;
  back.InitialDirtyData(&root);
  // Linking a second time must not list the key records twice; the count of two children at the
  // end shows it.
  back.InitialDirtyData(&root);
  back.SetSceneInfo(scenes->GetSceneInfo("normal"));
  back.ClearDirty();
  // Both ends start clean, so the marks below can come only from SetHint on the key.
  root.ClearDirty();
  back.GetKey("owl").SetHint();
  EXPECT_TRUE(back.IsDirty());
  EXPECT_TRUE(root.IsDirty());
  EXPECT_EQ(back.Children().size(), 2u);
}

TEST_F(SceneDataTest, ErasedKeyRecordsLeaveTheChildList) {
  vh::DirtyData root;
  vh::SceneData data = Record("normal");
  data.InitialDirtyData(&root);
  data.GetKey("a");
  data.GetKey("b");
  data.GetKey("c");
  ASSERT_EQ(data.Children().size(), 3u);
  data.RemoveKey("b");
  EXPECT_EQ(data.Children().size(), 2u);
  // Making keys leaves no mark, so this one comes from RemoveKey.
  EXPECT_TRUE(root.IsDirty());
  data.ClearKeyData();
  EXPECT_TRUE(data.Children().empty());
  EXPECT_TRUE(data.keyState.empty());
  // Clearing the tree after the erase touches no freed record.
  root.ClearDirty();
  EXPECT_FALSE(data.IsDirty());
}

TEST_F(SceneDataTest, ACopyStartsUnlinkedAndLeavesTheOriginalsKeysWithIt) {
  vh::DirtyData root;
  vh::SceneData data = Record("normal");
  data.InitialDirtyData(&root);
  data.GetKey("a");
  // The copy has its own key records but no parent and no child list until InitialDirtyData links
  // it. Shared records would let the change to the copy's "a" show up in the original.
  vh::SceneData copy = data;
  EXPECT_EQ(copy.Parent(), nullptr);
  EXPECT_TRUE(copy.Children().empty());
  EXPECT_EQ(data.Children().size(), 1u);
  copy.InitialDirtyData(&root);
  copy.ClearDirty();
  copy.GetKey("a").SetBeFound(true);
  EXPECT_TRUE(copy.IsDirty());
  EXPECT_FALSE(data.GetKey("a").beFound);
}

}  // namespace
}  // namespace vhtest
