/*
 * Runs the shared timer logic through a minimal round, to check what it does for a run without any
 * mode's own rules. PlayRound() creates the logic in a played scene and calls ModeSceneInitial(),
 * which opens the timer window. The tests then send clicks and events through the scene and read
 * the result from the logic's click record, the opened windows or the HUD object.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "core/events/GlobalEventName.h"
#include "modes/runs/RunTimerLogic.h"
#include "platform/object/GameObject.h"
#include "tests/support/runs/RunPlay.h"
#include "tests/support/scene/ActorBuilder.h"

namespace vhtest {
namespace {

// A round with nothing of its own beyond its timer: what the clock logic gives every run.
class PlainRound : public vh::RunTimerLogic {
 public:
  // The mode data is ignored, which is why the tests can pass nullptr.
  void ModeSceneInitial(std::shared_ptr<vh::IModeData>) override { OpenTimerWindow(); }

 protected:
  void OnHint() override {}
  void OnPropPaid(bool, bool) override {}
  int RoundNumber() const override { return 1; }
};

TEST(RunClockTest, TheRoundsGroundAndActorTapsFeedTheFrequentClickGuard) {
  RunPlay play{{}};
  PlainRound* logic = play.PlayRound<PlainRound>([](PlainRound& round) { round.ModeSceneInitial(nullptr); }, {}, 60,
                                                 {.otherActors = {"plain"}});
  ASSERT_NE(logic->GetTimerWindow(), nullptr);
  // Eight ground clicks and seven actor taps alternate, so the count reaches 15 only if both kinds
  // go into the same record. The sixteenth click then opens the window and empties the record.
  for (int i = 0; i < 15; ++i) {
    if (i % 2) Tap(play.ActorNamed("plain"));
    else play.GroundClick();
  }
  EXPECT_EQ(ModePlay::Opened("FrequentlyClickWindow"), 0);
  EXPECT_EQ(logic->ClickRecordCount(), 15u);
  play.GroundClick();
  EXPECT_EQ(ModePlay::Opened("FrequentlyClickWindow"), 1);
  EXPECT_EQ(logic->ClickRecordCount(), 0u);
  const vh::WindowParams* params = ModePlay::Last("FrequentlyClickWindow");
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(*vh::ParamAt<int>(*params, 0), 5);
  EXPECT_NE(logic->FrequentlyClickWindow(), nullptr);
  // Running the window's second parameter stands for its closing; the logic must then drop its
  // pointer to the window.
  vh::ParamCallbackAt<vh::Action>(*params, 1)();
  EXPECT_EQ(logic->FrequentlyClickWindow(), nullptr);
}

TEST(RunClockTest, TheHudsHintButtonStaysHiddenForTheTimersOwn) {
  RunPlay play{{}};
  play.PlayRound<PlainRound>([](PlainRound& round) { round.ModeSceneInitial(nullptr); });
  engine::GameObject* hudHint = engine::GameObject::CreateUI("HudHint", play.played->gameObject());
  // The event carries the HUD's button as its argument, and the logic answers by deactivating that
  // object.
  play.played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_HintFindoutInitial, hudHint);
  EXPECT_FALSE(hudHint->activeSelf());
}

}  // namespace
}  // namespace vhtest
