/*
 * Drives speech bubbles and the actors who speak through them inside a simulated game, and checks
 * the timing, order and text of what appears. The fixture installs the text tables and then
 * creates a BubbleScene, which holds the event hub and the bubble pool. A tap travels from the
 * actor through its dialog and bubble anchor to that scene, which records what it was asked to
 * show, and most checks compare those records. Tests move time on by stepping the game in short
 * frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "platform/io/Files.h"
#include "platform/loop/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scene/actor/Actor.h"
#include "scene/bubble/ActorBubble.h"
#include "scene/bubble/ActorDialog.h"
#include "scene/bubble/DialogIdPrinter.h"
#include "scene/bubble/TalkGuideIcon.h"
#include "tests/scene/bubble/BubbleScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/play/PlayTables.h"
#include "tests/support/scene/ActorBuilder.h"
#include "tests/support/scene/HubRecorder.h"

namespace {

using ::testing::ElementsAre;
using vh::FadeState;
using vh::GlobalEventName;

// Frame length in seconds. The phase test allows one such frame of lag per phase, so a longer step
// also loosens its upper bounds.
constexpr double kDt = 0.01;

class BubbleTest : public ::testing::Test {
 protected:
  BubbleTest() {
    // The actor text time of 1.5 s is the source of the ":1.5" in the recorded bubbles. Text 103
    // holds a backslash followed by n, not a line break, so the dialog has to convert it.
    vhtest::InstallPlayTables(engine::GameObject::Create("Managers"), {{"ShowActorTextTime", "1.5"}, {"ShowIconTextTime", "1.5"}},
                              {{101, "Hello"}, {102, "Bye"}, {103, "one\\ntwo"}, {201, "Mine"}});
    scene = engine::GameObject::CreateUI("Scene")->AddComponent<vhtest::BubbleScene>();
  }

  // An actor speaking the given lines, with its bubble anchor on a child.
  vh::Actor* Talker(const std::string& name, std::vector<int> words, bool sole = true) {
    return vhtest::ActorBuilder({.name = name})
        .With<vh::ActorDialog>([words, sole](vh::ActorDialog& dialog) {
          dialog.WhenActorClick = true;
          dialog.WhenIconClick = true;
          dialog.Words = words;
          // The anchor sits on a child object. Sole decides whether a tap during a shown bubble
          // merely raises that bubble or replaces it with the next line.
          auto* anchor = engine::GameObject::CreateUI("Anchor", dialog.gameObject())->AddComponent<vh::ActorBubble>();
          anchor->Sole = sole;
          dialog.BubbleAnchor = anchor;
        })
        .Build(scene->gameObject());
  }
  static vh::ActorBubble* Anchor(vh::Actor* actor) { return actor->GetComponent<vh::ActorDialog>()->BubbleAnchor.get(); }
  void Run(double seconds) { game.StepSeconds(seconds, kDt); }
  // The event goes out on the scene's hub instead of to one actor, so a dialog also hears icon
  // taps meant for others. The cooldown test depends on this.
  void IconTap(vh::Actor* actor) { scene->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_IconClick, actor); }

  // Declared first, so the game exists before the constructor body creates objects in it, and it
  // is destroyed after the log.
  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::BubbleScene* scene = nullptr;
};

// Phase times in real seconds from the Show, with the alpha after each phase.
struct PhaseCase {
  const char* name;
  float timeScale;
  double endAt;  // < 0: no early end
  bool urgent;
  std::vector<double> expected;  // FadeInBegin, FadeInEnd, FadeOutBegin, FadeOutEnd
};

TEST_F(BubbleTest, PhasesFadeInGameTimeHoldInRealTimeAndEndEarlyOnRequest) {
  // With a hold of 1 s the plain case is 0.1 in, 1.0 held and 0.3 out, ending at 1.4. At half time
  // scale the fades double: 0.2 + 1.0 + 0.6 = 1.8. The urgent case ends at 0.5 + 0.3 x 0.25 =
  // 0.575.
  const PhaseCase cases[] = {
      {"plain", 1.0f, -1, false, {0, 0.1, 1.1, 1.4}},
      // The fades stretch with the time scale, the hold does not.
      {"half time scale", 0.5f, -1, false, {0, 0.2, 1.2, 1.8}},
      // Asked to end while fading in: the fade-in completes, the hold is skipped.
      {"EndNow mid fade-in", 1.0f, 0.05, false, {0, 0.1, 0.1, 0.4}},
      // An urgent end fades out in a quarter of the time.
      {"UrgentEndNow", 1.0f, 0.5, true, {0, 0.1, 0.5, 0.575}},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Time::SetTimeScale(c.timeScale);
    vh::BubbleDialog* bubble = vhtest::MakeBubble(c.name, scene->gameObject());
    auto* group = bubble->GetComponent<engine::CanvasGroup>();
    std::vector<double> at;
    std::vector<float> alphas;
    // Taken before Show because FadeInBegin is expected at 0 with no frame of slack, so it has to
    // be reported before the first step.
    const double start = engine::Time::realtimeSinceStartup();
    bubble->Show("Hi", 1.0f, engine::Color(1, 0, 0, 1), nullptr, [&](engine::GameObject* object, FadeState state) {
      EXPECT_EQ(object, bubble->gameObject());
      // The state's number must equal the count of callbacks so far, which proves that the four
      // phases arrive in order and without repeats.
      EXPECT_EQ(static_cast<int>(state), static_cast<int>(at.size()));
      at.push_back(engine::Time::realtimeSinceStartup() - start);
      alphas.push_back(group->alpha());
    });
    EXPECT_EQ(bubble->BubbleText->text(), "Hi");
    EXPECT_EQ(bubble->Background->color(), engine::Color(1, 0, 0, 1));
    bool ended = false;
    // The 3 s limit, well past the longest case of 1.8 s, turns a phase that never arrives into a
    // failed size check instead of an endless loop.
    while (at.size() < 4 && engine::Time::realtimeSinceStartup() - start < 3) {
      game.Step(kDt);
      // The small tolerance absorbs rounding in the summed frame times, which could otherwise push
      // the request one frame late. The flag makes sure the request is sent once.
      if (c.endAt >= 0 && !ended && engine::Time::realtimeSinceStartup() - start >= c.endAt - 1e-9) {
        ended = true;
        if (c.urgent) bubble->UrgentEndNow();
        else bubble->EndNow();
        // EndCheck turns false as soon as an end is requested, long before the bubble has faded
        // out.
        EXPECT_FALSE(bubble->EndCheck());
      }
    }
    ASSERT_EQ(at.size(), 4u);
    // Each wait ends at the first frame past its time.
    for (std::size_t i = 0; i < 4; ++i) {
      // A phase may not come early, but lag adds up because each wait starts from the frame that
      // ended the one before. Phase 3 of the plain case may fall between 1.4 and 1.43.
      EXPECT_GE(at[i], c.expected[i] - 1e-6) << "phase " << i;
      EXPECT_LE(at[i], c.expected[i] + static_cast<double>(i) * kDt + 1e-6) << "phase " << i;
    }
    EXPECT_FLOAT_EQ(alphas[1], 1.0f);  // fully in when the fade-in ends, early end or not
    EXPECT_FLOAT_EQ(alphas[3], 0.0f);
    // The time scale is shared by the whole game, so it is put back before anything else runs.
    engine::Time::SetTimeScale(1.0f);
  }
}

TEST_F(BubbleTest, ABubbleFollowsItsAnchorWhenAsked) {
  vh::BubbleDialog* bubble = vhtest::MakeBubble("B", scene->gameObject());
  engine::GameObject* anchor = engine::GameObject::CreateUI("Anchor", scene->gameObject());
  anchor->transform()->SetPosition({10, 20, 0});
  // Show places the bubble on the anchor at once. A later move of the anchor is picked up through
  // UpdateByAnchor, called directly here without stepping a frame.
  bubble->Show("Hi", 1.0f, engine::Color::white(), anchor->transform(), {});
  EXPECT_EQ(bubble->transform()->position(), (engine::Vector3{10, 20, 0}));
  anchor->transform()->SetPosition({30, 5, 0});
  bubble->UpdateByAnchor();
  EXPECT_EQ(bubble->transform()->position(), (engine::Vector3{30, 5, 0}));
}

TEST_F(BubbleTest, WithSoleASecondTapOnlyRaisesTheShownBubbleUntilItHasFadedOut) {
  Run(2);
  vh::Actor* actor = Talker("talker", {101, 102});
  engine::GameObject* other = engine::GameObject::CreateUI("Other", scene->gameObject());
  vhtest::Tap(actor);
  ASSERT_THAT(scene->bubbles, ElementsAre("Hello:1.5"));
  engine::GameObject* bubble = scene->made[0]->gameObject();
  // The new bubble would otherwise already be the last sibling, and the check that the second tap
  // raises it would prove nothing.
  other->transform()->SetAsLastSibling();
  Run(0.5);
  vhtest::Tap(actor);
  EXPECT_THAT(scene->bubbles, ElementsAre("Hello:1.5"));
  EXPECT_EQ(scene->gameObject()->transform()->GetChild(scene->gameObject()->transform()->childCount() - 1)->gameObject(), bubble);
  // With the 0.5 s already run this makes 2.0 s, just past the bubble's full 1.9 s.
  Run(1.5);  // 0.1 in, 1.5 held, 0.3 out
  EXPECT_TRUE(Anchor(actor)->CanShowNewText());
  // Showing "Bye" also proves that the silent second tap used up no word; had it done so, the list
  // would have wrapped round to "Hello".
  vhtest::Tap(actor);
  EXPECT_THAT(scene->bubbles, ElementsAre("Hello:1.5", "Bye:1.5"));
}

TEST_F(BubbleTest, WithoutSoleEachTapEndsThePreviousBubbleUrgentlyAndShowsTheNextLine) {
  vh::Actor* actor = Talker("talker", {101, 102}, false);
  std::vector<std::string> phases;
  // The anchor passes on the phases of every bubble it shows, so the object's name is needed to
  // tell two overlapping bubbles apart.
  Anchor(actor)->BubbleFinished.Add([&](engine::GameObject* object, FadeState state) {
    phases.push_back(object->name() + ":" + std::to_string(static_cast<int>(state)));
  });
  vhtest::Tap(actor);
  Run(0.5);
  vhtest::Tap(actor);
  EXPECT_THAT(scene->bubbles, ElementsAre("Hello:1.5", "Bye:1.5"));
  EXPECT_FLOAT_EQ(scene->made[0]->UrgentFadeOutRate(), 0.25f);
  Run(0.09);  // the urgent fade-out: 0.25 x 0.3 s
  // Bubble2 begins during the tap itself, while Bubble1 starts its fade-out when frames are next
  // stepped, hence 2:0 before 1:2. Bubble1 was still in use at the tap, so the pool was empty and
  // a second object was made. At 0.09 s Bubble2 is still short of its 0.1 s fade-in.
  EXPECT_THAT(phases, ElementsAre("Bubble1:0", "Bubble1:1", "Bubble2:0", "Bubble1:2", "Bubble1:3"));
  Run(0.1);
  EXPECT_EQ(phases.back(), "Bubble2:1");
}

// An anchor keeps no handle to a bubble that went back to the pool: the pool hands the same
// object to another actor, whose words must not be ended by this anchor's next line.
TEST_F(BubbleTest, AnAnchorNeverEndsAPooledBubbleThatNowCarriesAnotherActorsWords) {
  for (bool sole : {true, false}) {
    SCOPED_TRACE(sole ? "Sole" : "not Sole");
    // The record is cleared for each pass so that the count of three holds, but the pool keeps its
    // objects from one pass to the next.
    scene->bubbles.clear();
    vh::Actor* first = Talker("first", {101}, sole);
    vh::Actor* second = Talker("second", {201}, sole);
    vhtest::Tap(first);
    Run(2.0);  // first's bubble has ended and is back in the pool
    EXPECT_EQ(Anchor(first)->Bubble(), nullptr);
    vhtest::Tap(second);
    // The pool gives out the object returned last, so this is the very bubble that carried first's
    // words a moment ago.
    vh::BubbleDialog* reused = Anchor(second)->Bubble();
    ASSERT_NE(reused, nullptr);
    vhtest::Tap(first);
    // A bubble ended by first's tap would fail EndCheck and show the urgent rate of 0.25. The
    // three records are first's line, second's line and first's line again.
    EXPECT_TRUE(reused->EndCheck());
    EXPECT_FLOAT_EQ(reused->UrgentFadeOutRate(), 1.0f);
    EXPECT_EQ(scene->bubbles.size(), 3u);
    // Both bubbles need 1.9 s to finish and return to the pool before their actors are destroyed.
    Run(2.5);
    engine::Destroy(first->gameObject());
    engine::Destroy(second->gameObject());
    game.Step(kDt);
  }
}

TEST_F(BubbleTest, WithSoleTheAnchorForgetsOnlyTheBubbleThatEnded) {
  vh::Actor* actor = Talker("talker", {101});
  vh::ActorBubble* anchor = Anchor(actor);
  // Calling the anchor directly skips the check a tap makes, so two bubbles can overlap even with
  // Sole set.
  anchor->ShowTextOfActor("one", engine::Color::white(), 1.0f);
  anchor->ShowTextOfActor("two", engine::Color::white(), 1.0f);  // the first ends urgently
  // The first bubble is gone after about 0.175 s, so its end has been reported by now. If that
  // cleared the anchor's handle without comparing bubbles, the second would be lost while still on
  // show. The second ends at 1.4 s, inside the total of 1.5 s.
  Run(0.3);
  EXPECT_NE(anchor->Bubble(), nullptr);
  EXPECT_FALSE(anchor->CanShowNewText());
  Run(1.2);
  EXPECT_EQ(anchor->Bubble(), nullptr);
  EXPECT_TRUE(anchor->CanShowNewText());
}

TEST_F(BubbleTest, LinesInOrderWrapAndRaiseDialogEndWithTheLastLineOfEachPass) {
  vhtest::HubRecorder events(scene->EventHandler(), {GlobalEventName::ActorEventName_DialogEnd});
  vh::Actor* actor = Talker("talker", {101, 102, 103});
  auto* dialog = actor->GetComponent<vh::ActorDialog>();
  std::vector<std::string> lines;
  for (int i = 0; i < 6; ++i) {
    lines.push_back(dialog->GetNextWord());
    // Marking the word in the event record puts both into one list. DialogEnd is raised inside
    // GetNextWord, so it stands before the last word of each pass, not after it.
    events.Mark(lines.back());
  }
  EXPECT_THAT(lines, ElementsAre("Hello", "Bye", "one\ntwo", "Hello", "Bye", "one\ntwo"));
  EXPECT_THAT(events.lines, ElementsAre("Hello", "Bye", "ActorEventName_DialogEnd:talker", "one\ntwo", "Hello", "Bye",
                                        "ActorEventName_DialogEnd:talker", "one\ntwo"));
}

TEST_F(BubbleTest, AnIconTapOnAnotherActorClearsTheIconTextCooldown) {
  Run(2);  // past the first cooldown from game time 0
  vh::Actor* x = Talker("x", {101});
  vh::Actor* y = Talker("y", {201});
  IconTap(x);
  IconTap(x);  // within the cooldown: silent
  // The dialog passes a duration of 0 for icon texts, and the scene records it unchanged.
  EXPECT_THAT(scene->iconTexts, ElementsAre("Hello:0"));
  IconTap(y);
  IconTap(x);  // y's tap cleared x's cooldown
  EXPECT_THAT(scene->iconTexts, ElementsAre("Hello:0", "Mine:0", "Hello:0"));
  // Silent, since x has just spoken. The cancel event that follows clears the cooldown, so the
  // next tap adds the fourth entry.
  IconTap(x);
  scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_CancelAllSelected);
  IconTap(x);
  EXPECT_THAT(scene->iconTexts, ElementsAre("Hello:0", "Mine:0", "Hello:0", "Hello:0"));
  // Just longer than the 1.5 s of ShowIconTextTime, so this time the cooldown runs out by itself.
  Run(1.6);
  IconTap(x);
  EXPECT_EQ(scene->iconTexts.size(), 5u);
  EXPECT_TRUE(x->ActorData().contains(vh::ActorDialog::IconTextTimeName));
}

TEST_F(BubbleTest, AnActorWithoutASceneSpeaksOnNeitherTap) {
  // Created without a parent, so no scene stands above the actor.
  engine::GameObject* loose = engine::GameObject::CreateUI("Loose");
  vh::Actor* actor = vhtest::ActorBuilder({.name = "loose"})
                         .With<vh::ActorDialog>([](vh::ActorDialog& dialog) {
                           dialog.WhenActorClick = true;
                           dialog.WhenIconClick = true;
                           dialog.Words = {101};
                         })
                         .Build(loose);
  auto* dialog = actor->GetComponent<vh::ActorDialog>();
  dialog->ActorClick();
  IconTap(actor);
  // The index must stay at 0: a tap that cannot speak may not use up a word.
  EXPECT_EQ(dialog->WordIndex(), 0);
  EXPECT_TRUE(scene->bubbles.empty());
  EXPECT_TRUE(scene->iconTexts.empty());
}

TEST_F(BubbleTest, TheGuideIconGoesAtTheFirstTapAndFollowsTheActorsVisibility) {
  vh::Actor* actor = vhtest::ActorBuilder({.name = "guide"})
                         .With<vh::TalkGuideIcon>([](vh::TalkGuideIcon& guide) {
                           // The icon has its own child object, so hiding it leaves the actor
                           // itself active.
                           guide.GuideIcon = engine::GameObject::CreateUI("Icon", guide.gameObject())->AddComponent<engine::Image>();
                         })
                         .Build(scene->gameObject());
  auto* guide = actor->GetComponent<vh::TalkGuideIcon>();
  engine::GameObject* icon = guide->GuideIcon->gameObject();
  vhtest::Tap(actor);
  EXPECT_FALSE(icon->activeSelf());
  vhtest::Tap(actor);
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_TRUE(actor->gameObject()->activeSelf());
}

TEST_F(BubbleTest, PrintDialogIdListsEachTextIdWithTheDialogsUsingIt) {
  // The process id in the name keeps test runs at the same time from writing into each other's
  // folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("vh_dialog_ids_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  Talker("anna", {105, 103});
  vh::Actor* hidden = Talker("bert", {103});
  // An inactive actor must still be listed, so the search may not skip hidden objects.
  hidden->gameObject()->SetActive(false);
  ASSERT_TRUE(vh::DialogIdPrinter::PrintDialogId(scene->gameObject(), folder));
  // Ids come out in ascending order although anna names 105 first, and 103 appears once although
  // two dialogs use it. Row n of the actor file belongs to row n here: 103 goes with "anna bert ",
  // 105 with "anna ".
  EXPECT_EQ(engine::files::ReadAll(folder / "scene_textId.txt").value_or(""), "103\r\n105\r\n");
  EXPECT_EQ(engine::files::ReadAll(folder / "scene_actorName.txt").value_or(""), "anna bert \r\nanna \r\n");
  std::filesystem::remove_all(folder);
}

}  // namespace
