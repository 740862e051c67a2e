#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "modes/text/SceneTextLogic.h"
#include "modes/text/SceneTextWindow.h"
#include "platform/math/Random.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/root/Scene.h"
#include "tests/modes/text/TextScene.h"
#include "tests/support/LogCapture.h"

namespace {

using texttest::Kinds;
using texttest::TextScene;

// A kind with one picture always gets it; of three variants the last listed wins half of the
// time and the first a quarter; names of another form are passed over.
TEST(TextPictureTest, OneVariantPerKindOverSeededDraws) {
  const std::vector<std::string> assets{"text_cup_a.png", "text_hat_x.png", "text_cup_b.png", "text_cup_c.png",
                                        "other_cup_z.png", "text_cup",      "text_a_b_c.png"};
  std::map<std::string, int> cups;
  constexpr int kDraws = 400;
  for (int seed = 0; seed < kDraws; ++seed) {
    engine::Random::InitState(seed);
    const auto chosen = vh::ChooseTextPictures(assets, "text");
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].first, "cup");
    EXPECT_EQ(chosen[1], (std::pair<std::string, std::string>{"hat", "text_hat_x"}));
    ++cups[chosen[0].second];
  }
  EXPECT_NEAR(cups["text_cup_c"], kDraws / 2, kDraws / 10);
  EXPECT_NEAR(cups["text_cup_b"], kDraws / 4, kDraws / 10);
  EXPECT_NEAR(cups["text_cup_a"], kDraws / 4, kDraws / 10);
}

struct PlayCase {
  int kinds;
  std::string mission;
  // The words the slots show at the start (0: empty slot), by position in the given order.
  int wordsAtStart;
  // Words given over the play.
  int wordsGiven;
};

// Words are handed out until the mission count has been given, then found slots are emptied; the
// play ends at the mission's find with the result window. Fewer kinds than slots leave the rest
// of the slots empty.
TEST(TextLogicTest, WordsAreHandedOutUpToTheMissionAndThePlayEndsAtItsLastFind) {
  for (const PlayCase& c : {PlayCase{8, "5", 3, 5}, PlayCase{8, "2", 3, 3}, PlayCase{2, "2", 2, 2}}) {
    SCOPED_TRACE(c.kinds * 10 + std::stoi(c.mission));
    TextScene f;
    vh::SceneTextLogic* logic = f.Start(Kinds(c.kinds, c.mission));
    const std::vector<std::string>& order = logic->AvailableMarkSort();
    ASSERT_EQ(order.size(), static_cast<std::size_t>(c.kinds));
    std::vector<int> expected;
    for (int i = 0; i < 3; ++i) expected.push_back(i < c.wordsAtStart ? 500 + std::stoi(order[static_cast<std::size_t>(i)].substr(1)) : 0);
    EXPECT_EQ(f.Words(), expected);

    std::vector<std::string> found;
    for (int find = 0; find < std::stoi(c.mission); ++find) {
      vh::Actor* key = nullptr;
      for (const auto& actor : f.played->KeyActorList())
        if (actor && actor->IsKey) key = actor.get();
      ASSERT_NE(key, nullptr) << "find " << find;
      found.push_back(key->Name);
      f.Tap(key->Name);
      f.scene.game.StepSeconds(2.0);
    }
    EXPECT_EQ(f.played->SceneData()->GetFoundKeyCount(), std::stoi(c.mission));
    int given = 0;
    for (const std::string& kind : order)
      if (f.scene.follow->Count("find:1:" + kind) == 1) ++given;
    EXPECT_EQ(given, std::stoi(c.mission));
    // The slots show no word any more once nothing is left to give.
    if (c.wordsGiven == std::stoi(c.mission)) {
      EXPECT_EQ(f.Words(), (std::vector<int>{0, 0, 0}));
    }
    ASSERT_EQ(vhtest::ModePlay::Opened("MoonAwardWindow"), 1);
    const vh::WindowParams& result = *vhtest::ModePlay::Last("MoonAwardWindow");
    EXPECT_EQ(std::any_cast<int>(result[0]), 0);
    EXPECT_EQ(std::any_cast<int>(result[1]), std::stoi(c.mission));
    EXPECT_EQ(std::any_cast<int>(result[2]), 3);
    EXPECT_EQ(f.played->SceneData()->success, 1u);
  }
}

TEST(TextLogicTest, APictureWhoseWordIsNotShownCannotBeFound) {
  TextScene f;
  vh::SceneTextLogic* logic = f.Start(Kinds(8, "5"));
  const std::string hidden = logic->AvailableMarkSort()[5];
  ASSERT_NE(f.Picture(hidden), nullptr);
  f.Tap(hidden);
  f.scene.game.StepSeconds(2.0);
  EXPECT_EQ(f.scene.follow->Count("find:"), 0);
  EXPECT_EQ(f.played->SceneData()->GetFoundKeyCount(), 0);
  EXPECT_NE(f.Picture(hidden), nullptr);
}

// Every play starts with nothing found, whatever the record held.
TEST(TextLogicTest, APlayStartsWithTheRecordsFlagsCleared) {
  TextScene f;
  vh::SceneData* record = f.scene.Record(*f.Row({.res = "words"}, 0));
  record->GetKey("k0").SetBeFound(true);
  f.Start(Kinds(3, "3"));
  EXPECT_EQ(f.played->SceneData()->GetFoundKeyCount(), 0);
}

struct MarkCase {
  const char* what;
  std::vector<texttest::MarkSpec> marks;
  std::vector<std::string> placed;
  std::vector<std::string> errors;
};

// One mark holds one picture; a kind without any mark, or whose marks were all taken, gets no
// picture and no word, with its error.
TEST(TextLogicTest, KindsWithoutAFreeMarkArePassedOverWithTheirError) {
  const std::vector<MarkCase> cases{
      {"own marks", {{"M0", {"k0"}}, {"M1", {"k1"}}, {"M2", {"k2"}}}, {"k0", "k1", "k2"}, {}},
      {"no mark for k2", {{"M0", {"k0"}}, {"M1", {"k1"}}}, {"k0", "k1"}, {"No found class of mark: k2"}},
      {"one shared mark", {{"M0", {"k0", "k1", "k2"}}}, {"k0"}, {"No enough mark: k1", "No enough mark: k2"}},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.what);
    TextScene f;
    vhtest::LogCapture log;
    texttest::TextSceneSpec spec = Kinds(3, "3");
    spec.marks = c.marks;
    vh::SceneTextLogic* logic = f.Start(spec);
    std::vector<std::string> placed;
    for (const char* kind : {"k0", "k1", "k2"})
      if (f.Picture(kind)) placed.push_back(kind);
    EXPECT_EQ(placed, c.placed);
    EXPECT_EQ(logic->AvailableMarkSort().size(), c.placed.size());
    for (const std::string& error : c.errors) EXPECT_EQ(log.Count(error), 1) << error;
    EXPECT_EQ(log.Count("No "), static_cast<int>(c.errors.size()));
  }
}

TEST(TextLogicTest, TheAuthoringCheckAsksForAnAloneMarkPerKind) {
  TextScene f;
  texttest::TextSceneSpec spec = Kinds(2, "2");
  spec.marks = {{"M0", {"k0"}}, {"M1", {"k0", "k1"}}, {"Empty", {}}};
  vh::SceneTextLogic* logic = f.Start(spec);
  vhtest::LogCapture log;
  logic->CheckMark();
  EXPECT_EQ(log.Count("Need alone mark for actor: k1"), 1);
  EXPECT_EQ(log.Count("Need alone mark for actor: k0"), 0);
  // Once per kind scanned.
  EXPECT_EQ(log.Count("ImageNameList is empty: Empty"), 2);
  EXPECT_EQ(log.Count("Check finished."), 1);
}

}  // namespace
