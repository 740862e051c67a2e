#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/text/SceneTextLogic.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/root/Scene.h"
#include "tests/modes/text/TextScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/FakeAdvertiser.h"

namespace {

using texttest::Kinds;
using texttest::TextScene;
using Script = vhtest::FakeAdvertiser::Script;

// The marked word is found, which takes the marker away, ready for the next hint.
void FindMarked(TextScene& f) {
  vh::HintKeyEffect* marker = f.logic->HintMarker();
  ASSERT_NE(marker, nullptr);
  f.Tap(marker->UserData());
  f.scene.game.StepSeconds(2.0);
}

struct MoonCase {
  int hints;
  int moons;
};

TEST(TextHintTest, MoonsComeFromTheHintsShown) {
  for (const MoonCase& c : {MoonCase{0, 3}, MoonCase{1, 3}, MoonCase{2, 2}, MoonCase{3, 1}}) {
    SCOPED_TRACE(c.hints);
    TextScene f;
    f.SetStoredHints(5);
    f.Start(Kinds(6, "4"));
    for (int i = 0; i < c.hints; ++i) {
      f.HintTap();
      FindMarked(f);
    }
    EXPECT_EQ(f.logic->HintUseCount(), c.hints);
    EXPECT_EQ(f.scene.follow->Count("usehint:1"), c.hints);
    EXPECT_EQ(f.logic->GetMoonLevel(), c.moons);
  }
}

struct PaymentCase {
  const char* what;
  int storedHints;
  Script advert;
  int hintsLeft;
  int adverts;
  int watchAds;
  int markers;
};

// A stored hint is spent first, else an advert plays; only an advert counts as watched, and an
// advert closed before its reward gives nothing.
TEST(TextHintTest, AHintIsPaidByAStoredHintOrAnAdvert) {
  const std::vector<PaymentCase> cases{
      {"stored", 1, Script::Given, 0, 0, 0, 1},
      {"advert", 0, Script::Given, 0, 1, 1, 1},
      {"advert closed early", 0, Script::CloseOnly, 0, 1, 0, 0},
  };
  for (const PaymentCase& c : cases) {
    SCOPED_TRACE(c.what);
    TextScene f;
    f.SetStoredHints(c.storedHints);
    f.scene.advertiser.script = c.advert;
    f.Start(Kinds(4, "3"));
    f.HintTap();
    EXPECT_EQ(f.scene.player.hintFindout, c.hintsLeft);
    EXPECT_EQ(static_cast<int>(f.scene.advertiser.requests.size()), c.adverts);
    EXPECT_EQ(f.scene.follow->Count("watchad:"), c.watchAds);
    EXPECT_EQ(f.scene.follow->Count("usehint:"), c.markers);
    EXPECT_EQ(f.logic->HintMarker() != nullptr, c.markers == 1);
  }
}

// A hint that could give nothing is refused before any payment: a marker still showing, or no
// word left to point at (message 1091).
TEST(TextHintTest, AHintUnderAShowingMarkerIsNotPaid) {
  TextScene f;
  f.SetStoredHints(3);
  f.Start(Kinds(3, "3"));
  f.HintTap();
  ASSERT_NE(f.logic->HintMarker(), nullptr);
  f.HintTap();
  EXPECT_EQ(f.scene.player.hintFindout, 2) << "a second tap under the marker spent a hint";
  EXPECT_EQ(f.scene.follow->Count("usehint:"), 1);
}

TEST(TextHintTest, AHintWithNothingToPointAtIsNotPaid) {
  TextScene g;
  g.SetStoredHints(3);
  g.scene.advertiser.script = Script::Given;
  g.Start(Kinds(3, "3"));
  // Every shown word found but the play not over yet: nothing to point at.
  for (const auto& actor : g.played->KeyActorList())
    if (actor) g.played->SceneData()->GetKey(actor->Name).SetBeFound(true);
  g.HintTap();
  EXPECT_EQ(g.MessageIds(), std::vector<int>{1091});
  EXPECT_EQ(g.scene.player.hintFindout, 3);
  EXPECT_TRUE(g.scene.advertiser.requests.empty());
}

TEST(TextHintTest, TheMarkerPointsAtAShownWordAndGoesWhenItIsFound) {
  TextScene f;
  f.SetStoredHints(1);
  f.Start(Kinds(6, "4"));
  f.HintTap();
  vh::HintKeyEffect* marker = f.logic->HintMarker();
  ASSERT_NE(marker, nullptr);
  const std::string marked = marker->UserData();
  EXPECT_EQ(marked, f.played->KeyActorList().front()->Name);
  f.Tap(marked);
  EXPECT_EQ(f.logic->HintMarker(), nullptr);
}

TEST(TextHintTest, ThePauseMenuLeavesOnExitAndIsOffOnceTheMissionIsDone) {
  TextScene f;
  vhtest::LogCapture log;
  f.Start(Kinds(3, "1"));
  vhtest::Click(f.Hud()->SetupButton());
  engine::GameObject* menu = f.Window("SetupMenuWindowMini");
  ASSERT_NE(menu, nullptr);
  vhtest::Click(menu->FindChild("Back"));
  f.scene.game.Step();
  EXPECT_EQ(log.Count("Leaving the scene for the scene selector."), 0);
  vhtest::Click(f.Hud()->SetupButton());
  vhtest::Click(f.Window("SetupMenuWindowMini")->FindChild("Exit"));
  EXPECT_EQ(log.Count("Leaving the scene for the scene selector."), 1);
  f.scene.game.Step();

  // The mission's find turns the menu off.
  f.Tap(f.played->KeyActorList().front()->Name);
  f.scene.game.StepSeconds(2.0);
  vhtest::Click(f.Hud()->SetupButton());
  EXPECT_EQ(f.Window("SetupMenuWindowMini"), nullptr);
}

}  // namespace
