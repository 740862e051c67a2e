/*
 * Checks the editor advertiser through the advertisement manager: the platforms it accepts, the
 * moment its units become ready, a rewarded showing from Open to Close, the renewal of over-age
 * units and the slot for an empty unit id. Select registers the advertiser, hands over the config
 * and starts the manager, in that order. The tests then move the game clock and read the manager,
 * the log and the unit table, which is indexed by ad type first (0 rewarded, 1 interstitial) and
 * by position second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "shell/ads/editor/EditorAdvertiser.h"
#include "shell/ads/units/NoReadyAdUnit.h"
#include "tests/shell/ads/AdsFixture.h"

namespace {

using adstest::AdsFixture;
using adstest::CallbackLog;
using adstest::ConfigXml;
using adstest::State;

class EditorAdvertiserTest : public ::testing::Test {
 protected:
  // A failed ASSERT here leaves this helper, not the test that called it, so the test body would
  // still run on.
  void Select(std::vector<std::string> rewarded = {"r0", "r1"}) {
    editor = world.Add<vh::ads::EditorAdvertiser>();
    world.SetConfig(ConfigXml({{"editor", true, std::move(rewarded), {"i0"}}}));
    ASSERT_NE(world.manager->InitialAd(AdsFixture::Hook(true)), nullptr);
  }

  AdsFixture world;
  vh::ads::EditorAdvertiser* editor = nullptr;
  CallbackLog calls;
};

TEST_F(EditorAdvertiserTest, ServesOnLinuxAndTheDevelopmentPlatformsOnly) {
  AdsFixture local;
  auto* advertiser = local.Add<vh::ads::EditorAdvertiser>();
  struct Case {
    engine::RuntimePlatform platform;
    bool supported;
  };
  for (Case c : {Case{engine::RuntimePlatform::LinuxPlayer, true}, Case{engine::RuntimePlatform::LinuxEditor, true},
                 Case{engine::RuntimePlatform::WindowsEditor, true}, Case{engine::RuntimePlatform::OSXEditor, true},
                 Case{engine::RuntimePlatform::Android, false}, Case{engine::RuntimePlatform::IPhonePlayer, false}}) {
    // The platform is a static setting and the same advertiser answers for all six cases, so
    // SupportPlatform has to read it at each call.
    engine::Application::SetPlatform(c.platform);
    EXPECT_EQ(advertiser->SupportPlatform(), c.supported) << static_cast<int>(c.platform);
  }
}

TEST_F(EditorAdvertiserTest, ItsUnitsAreReadyTwoFramesAfterTheSelection) {
  Select();
  EXPECT_FALSE(world.manager->IsReady(0));
  world.game.StepFrames(2);
  EXPECT_TRUE(world.manager->IsReady(0));
  EXPECT_TRUE(world.manager->IsReady(1));
  EXPECT_TRUE(world.log.Contains("new ad, type:0 id:1"));
  EXPECT_TRUE(world.log.Contains("new ad, type:1 id:0"));
  EXPECT_EQ(editor->Units()[0][0]->BuildTime(), 0.0f);
}

TEST_F(EditorAdvertiserTest, ARewardedOfferShowsTheTestAdvertForTwoSecondsThenGivenAndClose) {
  Select();
  world.game.StepFrames(2);
  // A weak pointer does not keep the unit alive; a shared one would, and the expired() check below
  // could then not pass.
  std::weak_ptr<vh::ads::AdUnitBase> first = editor->Units()[0][0];
  ASSERT_TRUE(world.manager->ShowADByAdTicked(0, calls.Callback()));
  EXPECT_TRUE(world.sound->Mute());
  world.game.Step();
  EXPECT_EQ(world.OpenWindows(), (std::vector<std::string>{"EditorAdvertiserWindow"}));
  EXPECT_EQ(calls.states, (std::vector<State>{State::Open}));
  // One frame plus 1.9 seconds is still short of the two-second advert; the next 0.2 seconds cross
  // that mark, and the remaining states arrive together.
  world.game.StepSeconds(1.9);
  EXPECT_EQ(calls.states, (std::vector<State>{State::Open}));
  world.game.StepSeconds(0.2);
  // The renewed unit is ready at once, and the kept callback hears its Loaded.
  EXPECT_EQ(calls.states, (std::vector<State>{State::Open, State::Given, State::Close, State::Loaded}));
  EXPECT_FALSE(world.sound->Mute());
  EXPECT_FALSE(world.manager->IsAdPlaying());
  world.game.Step();
  EXPECT_TRUE(world.OpenWindows().empty());
  EXPECT_TRUE(first.expired()) << "the shown unit was renewed";
  EXPECT_TRUE(world.manager->IsReady(0));
}

TEST_F(EditorAdvertiserTest, PastItsExpireEveryUnitIsReplacedAtEachPassAndReadyAtOnce) {
  editor = world.Add<vh::ads::EditorAdvertiser>();
  // Select is not used because the limit has to be in place before the manager starts.
  editor->Expire = 100.0f;
  world.SetConfig(ConfigXml({{"editor"}}));
  ASSERT_NE(world.manager->InitialAd(AdsFixture::Hook(true)), nullptr);
  world.game.StepSeconds(101.0);  // the pass at once finds nothing over-age yet
  std::weak_ptr<vh::ads::AdUnitBase> before = editor->Units()[0][0];
  // About 161 seconds after the start the unit seen at 101 seconds is well past the limit of 100,
  // and a pass within this minute has swapped it.
  world.game.StepSeconds(60.0);
  EXPECT_TRUE(before.expired());
  EXPECT_TRUE(world.log.Contains("AdUnit r0 expire: "));
  EXPECT_TRUE(world.manager->IsReady(0));
}

TEST_F(EditorAdvertiserTest, AnEmptyUnitIdGivesANeverReadySlot) {
  Select({"r0", ""});
  world.game.StepFrames(2);
  // The slot is filled with a placeholder unit and not left null, so the table keeps its positions
  // and r0 is unaffected.
  EXPECT_NE(dynamic_cast<vh::ads::NoReadyAdUnit*>(editor->Units()[0][1].get()), nullptr);
  EXPECT_EQ(world.log.Count("new ad, type:0 id:1"), 0);
  EXPECT_TRUE(world.manager->IsReady(0));
}

}  // namespace
