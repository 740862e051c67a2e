/*
 * Checks how a hint is paid for, either directly through a static call or through a window with
 * buttons. A stored hint is spent first, and an advert is asked for when none is stored. The
 * callbacks write their names to one list, so a single comparison proves both which of them ran
 * and in what order. In every case the list starts with the pause and ends with the resume.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/windows/TimeLogicAdWhenEndWindow.h"
#include "platform/device/PlayerPrefs.h"
#include "tests/support/modes/ModePlay.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::FakeAdvertiser;
using vhtest::ModePlay;

TEST(PaymentTest, AStoredHintElseAnAdvertPaysAndTheClockAlwaysResumes) {
  struct Case {
    int stored;
    FakeAdvertiser::Script script;
    std::vector<std::string> steps;
    std::vector<int> adverts;
    std::vector<int> messages;
    int storedAfter;
  };
  // With 2 stored, one is spent and no advert is requested, so the refusing script does not
  // matter. With 0 stored, the advert decides: a reward finishes the payment, an early close ends
  // quietly, and a refusal shows message 1047.
  const std::vector<Case> cases{
      {2, FakeAdvertiser::Script::Refuse, {"pause", "finished:0:1", "resume"}, {}, {}, 1},
      {0, FakeAdvertiser::Script::Given, {"pause", "finished:0:1", "resume"}, {0}, {}, 0},
      {0, FakeAdvertiser::Script::CloseOnly, {"pause", "resume"}, {0}, {}, 0},
      {0, FakeAdvertiser::Script::Refuse, {"pause", "resume"}, {0}, {1047}, 0},
  };
  for (const Case& c : cases) {
    ModePlay f;
    f.SetStoredHints(c.stored);
    f.scene.advertiser.script = c.script;
    std::vector<std::string> steps;
    // No frame is stepped before the checks, so the whole sequence has to run inside this call.
    // The finished step appears only when the payment succeeded.
    vh::TimeLogicAdWhenEndWindow::Show(
        nullptr, vh::Action([&steps] { steps.push_back("pause"); }), vh::Action([&steps] { steps.push_back("resume"); }),
        vh::TimeLogicAdWhenEndWindow::Finished([&steps](bool adWhenEnd, bool hint) {
          steps.push_back("finished:" + std::to_string(adWhenEnd) + ":" + std::to_string(hint));
        }));
    EXPECT_EQ(steps, c.steps) << c.stored << " " << static_cast<int>(c.script);
    EXPECT_EQ(f.scene.advertiser.requests, c.adverts);
    EXPECT_EQ(f.MessageIds(), c.messages);
    EXPECT_EQ(f.scene.player.hintFindout, c.storedAfter);
  }
}

TEST(PaymentTest, TheWindowFormDeclinesOrPaysAndRemembersItsToggle) {
  for (bool pay : {false, true}) {
    ModePlay f;
    // One stored hint is enough to pay, so the paying case needs no advert script.
    f.SetStoredHints(1);
    std::vector<std::string> steps;
    const vh::WindowParams params{vh::Action([&steps] { steps.push_back("pause"); }),
                                  vh::Action([&steps] { steps.push_back("resume"); }),
                                  vh::TimeLogicAdWhenEndWindow::Finished([&steps](bool, bool hint) {
                                    steps.push_back(hint ? "hint" : "none");
                                  })};
    engine::GameObject* object =
        f.scene.windows->ActiveWindowStack()->CreateWindow("TimeLogicAdWhenEndWindow", "scenespritelist", params);
    auto* window = object->GetComponent<vh::TimeLogicAdWhenEndWindow>();
    engine::Ref<engine::GameObject> alive(object);
    if (pay) vhtest::Click(window->AdButton.get());
    else window->OnBackClick();
    f.scene.game.Step();
    EXPECT_FALSE(alive);
    EXPECT_EQ(steps, (std::vector<std::string>{"pause", pay ? "hint" : "none", "resume"}));
    EXPECT_EQ(f.scene.player.hintFindout, pay ? 0 : 1);
  }
}

}  // namespace
