/*
 * Drives interludes, their window and their subtitle player through a simulated game loop in steps
 * of 0.01 s, and checks what shows and when. The fixture writes the windows as JSON bundles,
 * builds an interlude in code and notes the callbacks of a showing as strings such as
 * "finished@30", in whole tenths of a second. Tests compare those marks, the active state of nodes
 * and the window reference, which turns false once the window is destroyed. The subtitle timing
 * tests do without the window: they build a player by hand and step it frame by frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Template.h"
#include "platform/reflect/Registry.h"
#include "scene/interlude/Interlude.h"
#include "scene/interlude/InterludeGuide.h"
#include "scene/interlude/InterludeRegistration.h"
#include "scene/interlude/InterludeWindow.h"
#include "scene/interlude/PlaySubtitles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/SceneHarness.h"
#include "ui/sound/SoundGroup.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowStack.h"

namespace {

using ::testing::ElementsAre;
using vh::Interlude;
using vh::InterludeContent;
using vh::InterludeSkipType;

// A step of 10 ms is finer than the tenths the marks are cut to, so an event one frame late still
// reads the same: 3.01 s gives 30. The limit of 0.015 in SubtitleTrack depends on this value too,
// lying between one frame and two.
constexpr double kDt = 0.01;

// Several fields are paths to the children below, so renaming a child means changing its path as
// well. Tests rely on two values here: the Skip tween's duration of 1, which sets how long the
// skip button stays up, and the second TipList entry, whose ids are expected for a hint.
constexpr const char* kWindowJson = R"({"name": "GlobalInterludeWindow", "rect": {},
  "components": [{"type": "Image", "fields": {"RaycastTarget": true}},
    {"type": "InterludeWindow", "fields": {"IsFullScreenWindow": true, "SkipButton": "Skip", "PlaySubtitles": "Subtitles",
      "TipsNode": "Tips", "ClickToExitText": "TapHint", "Icon": "Tips/Icon", "Text1": "Tips/Text1", "Text2": "Tips/Text2",
      "Text3": "Tips/Text3", "TipList": [{"Text1": 11, "Text2": 12, "Text3": 13}, {"Text1": 21, "Text2": 22, "Text3": 23}]}}],
  "children": [
    {"name": "Skip", "rect": {}, "components": [{"type": "Image"}, {"type": "UiAlphaTarget"},
      {"type": "TweenAlpha", "enabled": false, "fields": {"from": 0, "to": 1, "duration": 1}}]},
    {"name": "Subtitles", "rect": {}, "components": [{"type": "PlaySubtitles",
      "fields": {"BottomPos": {"Text": "Bottom"}, "CenterPos": {"Text": "Center"}}}],
     "children": [{"name": "Bottom", "rect": {}, "components": [{"type": "Text"}, {"type": "LanguageTextBox"}]},
                  {"name": "Center", "rect": {}, "components": [{"type": "Text"}, {"type": "LanguageTextBox"}]}]},
    {"name": "Tips", "rect": {}, "children": [
      {"name": "Icon", "rect": {}, "components": [{"type": "Image"}]},
      {"name": "Text1", "rect": {}, "components": [{"type": "Text"}, {"type": "LanguageTextBox"}]},
      {"name": "Text2", "rect": {}, "components": [{"type": "Text"}, {"type": "LanguageTextBox"}]},
      {"name": "Text3", "rect": {}, "components": [{"type": "Text"}, {"type": "LanguageTextBox"}]}]},
    {"name": "TapHint", "rect": {}}]})";
constexpr const char* kFadeMaskJson = R"({"name": "FadeMask", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "Image", "fields": {"Color": [1, 1, 1, 1], "RaycastTarget": true}}, {"type": "UiAlphaTarget"},
    {"type": "TweenAlpha", "enabled": false, "fields": {"from": 0, "to": 1, "duration": 0.5, "ignoreTimeScale": true}},
    {"type": "FadeMaskUI", "fields": {"TweenAlpha": "", "Image": ""}}]})";
constexpr const char* kEmptyWindowJson = R"({"name": "EmptyWindow", "rect": {}, "components": [{"type": "EmptyWindow"}]})";

class InterludeTest : public ::testing::Test {
 protected:
  // The component types are registered before the bundles are used, because the JSON refers to
  // them by name. The interlude window and the mask go into different bundles, and only ui_global
  // is loaded here.
  InterludeTest() {
    vh::RegisterSceneInterludeComponents(engine::Registry::Default());
    harness.WriteBundle("ui_scenespritelist", {{"GlobalInterludeWindow", kWindowJson}});
    harness.WriteBundle("ui_global", {{"FadeMask", kFadeMaskJson}, {"EmptyWindow", kEmptyWindowJson}});
    EXPECT_TRUE(harness.LoadBundle("ui_global"));
  }

  // The object stays inactive until its fields are set, so that it is activated with its type,
  // duration and picture in place. Fades, content and music keep their defaults; a test that needs
  // others sets them before Show.
  Interlude* Make(InterludeSkipType type, float duration) {
    engine::GameObject* object = engine::GameObject::CreateUI("Interlude", harness.sceneRoot);
    object->SetActive(false);
    auto* interlude = object->AddComponent<Interlude>();
    interlude->Type = type;
    interlude->Duration = duration;
    interlude->InterludeNode = engine::GameObject::CreateUI("Picture", object);
    object->SetActive(true);
    return interlude;
  }
  // Shows it and records, in real seconds from the show, when each callback came.
  void Show(Interlude* interlude) {
    // Taken before the call because both callbacks can come from inside Show, as they do for a
    // duration of 0, and Now() measures from this value.
    start = engine::Time::realtimeSinceStartup();
    interlude->Show([this] { marks.push_back("willFadeOut@" + Now()); }, [this] { marks.push_back("finished@" + Now()); }, nullptr);
    window = interlude->InterludeWindow();
  }
  // The cast drops the fraction, and 1e-6 keeps a product that rounding left just under a whole
  // number from falling to the one before: 9.9999999 becomes 10, not 9.
  std::string Now() const {
    // Whole tenths: each wait ends at the first frame past its time.
    return std::to_string(static_cast<int>((engine::Time::realtimeSinceStartup() - start) * 10.0 + 1e-6));
  }
  void Run(double seconds) { harness.game.StepSeconds(seconds, kDt); }

  // Members are built in this order and destroyed in reverse, so the log capture spans the whole
  // life of the harness, and the window reference goes before the harness does.
  vhtest::LogCapture log;
  vhtest::SceneHarness harness;
  double start = 0;
  std::vector<std::string> marks;
  engine::Ref<engine::GameObject> window;
};

// The marks are checked before any step, so both callbacks must have run and the picture must be
// hidden by the time Show returns. The window itself goes only with the next step.
TEST_F(InterludeTest, ASkipButtonInterludeOfNoDurationClosesInTheStepThatShowsIt) {
  Interlude* interlude = Make(InterludeSkipType::SkipButton, 0);
  Show(interlude);
  EXPECT_THAT(marks, ElementsAre("willFadeOut@0", "finished@0"));
  EXPECT_FALSE(interlude->InterludeNode->activeSelf());
  harness.game.Step(kDt);
  EXPECT_FALSE(window);
}

// One showing and the marks it must leave; skipAt counts real seconds from the show.
struct TimingCase {
  const char* name;
  InterludeSkipType type;
  float duration;
  bool beginFade;
  bool endFade;
  double skipAt;  // < 0: no tap
  std::vector<std::string> expected;
};

// The cases share one fixture, so each makes its own interlude and destroys it at the end.
// Expected times are sums of the waits: 1 s of begin wait, 2 s of duration and 0.5 s of end mask
// give 3.5 s for willFadeOut, and the fade out of 0.5 s brings finished to 4.0 s.
TEST_F(InterludeTest, TimingsFollowTheDurationTheTapAndTheFades) {
  const TimingCase cases[] = {
      // The begin wait (0.5 + 0.5) counts even with the begin fade off.
      {"skip button, 2 s", InterludeSkipType::SkipButton, 2, false, false, -1, {"willFadeOut@30", "finished@30"}},
      {"skip button skipped at 1 s", InterludeSkipType::SkipButton, 2, false, false, 1.0, {"willFadeOut@10", "finished@10"}},
      // Begin fade 0.5 in + 0.5 kept, then 2 s, then the end mask: 0.3 in + 0.2 kept, the closing, 0.5 out.
      {"skip button with both fades", InterludeSkipType::SkipButton, 2, true, true, -1, {"willFadeOut@35", "finished@40"}},
      {"click to skip tapped at 25 s", InterludeSkipType::ClickToSkip, 0, false, false, 25.0, {"willFadeOut@250", "finished@250"}},
      {"click to skip with a begin fade", InterludeSkipType::ClickToSkip, 0, true, false, 3.0, {"willFadeOut@30", "finished@30"}},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The loop below ends on two marks, so leftovers from the case before would stop it at once.
    marks.clear();
    Interlude* interlude = Make(c.type, c.duration);
    interlude->EnableBeginFade = c.beginFade;
    // Set even where the begin fade is off, because its wait still delays the end: the first case
    // ends at 3 s, not 2.
    interlude->BeginFade.FadeIn = 0.5f;
    interlude->BeginFade.FadeKeep = 0.5f;
    interlude->EnableEndFade = c.endFade;
    interlude->EndFade.FadeIn = 0.3f;
    interlude->EndFade.FadeKeep = 0.2f;
    interlude->EndFade.FadeOut = 0.5f;
    if (c.beginFade) interlude->InterludeNode->SetActive(false);  // as made with a begin fade
    Show(interlude);
    ASSERT_TRUE(window);
    bool tapped = false;
    // The limit of 40 s lies well past the latest expected end, at 25 s, so a callback that does
    // not come fails the comparison below and does not hang the test.
    while (marks.size() < 2 && engine::Time::realtimeSinceStartup() - start < 40) {
      harness.game.Step(kDt);
      // The 1e-9 absorbs the rounding of many added steps, so the tap falls on the frame that
      // reaches skipAt and not one later. The flag keeps it to a single tap.
      if (c.skipAt >= 0 && !tapped && engine::Time::realtimeSinceStartup() - start >= c.skipAt - 1e-9) {
        tapped = true;
        // A tap-to-skip interlude is skipped by a click on the window's screen; for a skip button
        // type the screen click only brings up the button, so the skip goes to the interlude
        // directly.
        if (c.type == InterludeSkipType::ClickToSkip) window->GetComponent<vh::InterludeWindow>()->Screen_Click();
        else interlude->SkipClick();
      }
      // The picture has to stay hidden through the fade in and the kept mask, 1 s together.
      // Checking stops at 0.95 s to stay clear of the frame where that changes.
      if (c.beginFade && engine::Time::realtimeSinceStartup() - start < 0.95) {
        EXPECT_FALSE(interlude->InterludeNode->activeSelf());
      }
    }
    EXPECT_EQ(marks, c.expected);
    harness.game.Step(kDt);
    EXPECT_FALSE(window);
    engine::Destroy(interlude->gameObject());
  }
}

// With a duration of 0 this type waits for a tap without limit, so 30 s pass with no mark. The
// back key then has to take the skip path, callbacks and IsSkip included, within one step: 30.01 s
// still reads as 300.
TEST_F(InterludeTest, TheBackKeyOnATapToSkipWindowIsATapNotAClose) {
  Interlude* interlude = Make(InterludeSkipType::ClickToSkip, 0);
  Show(interlude);
  Run(30);
  EXPECT_TRUE(marks.empty());
  ASSERT_TRUE(window);
  window->GetComponent<vh::InterludeWindow>()->OnBackClick();
  harness.game.Step(kDt);
  EXPECT_THAT(marks, ElementsAre("willFadeOut@300", "finished@300"));
  EXPECT_TRUE(interlude->IsSkip());
}

// This type ends on a tap alone, so without a window to tap it would wait for ever. Both ways of
// lacking one must end the showing: a name that cannot be opened, and a window destroyed while it
// is up.
TEST_F(InterludeTest, AWindowThatDidNotOpenOrIsGoneCountsAsSkipped) {
  Interlude* missing = Make(InterludeSkipType::ClickToSkip, 0);
  missing->Content = InterludeContent::CustomWindow;
  missing->CustomContentWindowName = "NoSuchWindow";
  missing->CustomContentGroupName = "scenespritelist";
  Show(missing);
  harness.game.Step(kDt);
  EXPECT_THAT(marks, ElementsAre("willFadeOut@0", "finished@0"));
  EXPECT_TRUE(log.Contains("WindowName is not exist: NoSuchWindow"));

  marks.clear();
  Interlude* closed = Make(InterludeSkipType::ClickToSkip, 0);
  Show(closed);
  Run(1);
  engine::Destroy(window.get());  // closed by something else
  // Five frames are enough for the loss to be noticed and end at 1.05 s, still within the tenth
  // that reads as 10.
  Run(0.05);
  EXPECT_THAT(marks, ElementsAre("willFadeOut@10", "finished@10"));
}

// The duration of 20 s outlasts the roughly 4 s played after the show, so the marks at the end can
// come only from the skip.
TEST_F(InterludeTest, TheSkipButtonShowsAtMostOncePerShowingByGameTime) {
  Interlude* interlude = Make(InterludeSkipType::SkipButton, 20);
  interlude->DisableSkipButton = false;
  Run(2);  // game time past the button's first throttle
  Show(interlude);
  auto* shown = window->GetComponent<vh::InterludeWindow>();
  engine::GameObject* button = shown->SkipButton->gameObject();
  EXPECT_FALSE(button->activeSelf());
  shown->Screen_Click();
  EXPECT_TRUE(button->activeSelf());
  // The button hides after its tween's time in real time; the throttle counts game time, so
  // with the game frozen no second showing comes however long the player waits.
  engine::Time::SetTimeScale(0.0f);
  // Just past the tween's 1 s, which runs on although the game is frozen.
  Run(1.05);
  EXPECT_FALSE(button->activeSelf());
  Run(2);
  shown->Screen_Click();
  EXPECT_FALSE(button->activeSelf());
  engine::Time::SetTimeScale(1.0f);
  // Game time stood still since the first tap, so these 1.05 s are all the throttle has seen; they
  // are enough for the next tap to show the button again.
  Run(1.05);
  shown->Screen_Click();
  EXPECT_TRUE(button->activeSelf());
  // A tap on the shown button skips.
  interlude->SkipClick();
  Run(0.05);
  EXPECT_EQ(marks.size(), 2u);
}

// The begin fade is left at its default and adds no wait, so the showing finishes at 1.0 s. The
// music outlives it: fading for 4 s it is still recorded at 4.85 s and gone by 5.15 s, one check
// on each side of 5.0 s.
TEST_F(InterludeTest, ItsMusicLoopsFromTheShowAndFadesOutOverFourSecondsAtTheClosing) {
  Interlude* interlude = Make(InterludeSkipType::SkipButton, 1);
  interlude->BGM = Interlude::kOwnClip;
  interlude->BGMClip.asset = vhtest::SceneHarness::SilentClip("theme", 1.0f);
  std::shared_ptr<vh::SoundHelper> helper = harness.sound->GetSoundHelper(vh::SoundManager::SoundChannelType::Scene, "scenes_test");
  vh::SoundGroup* group = helper->soundGroup();
  // Show is called directly because the fixture's own version passes no sound helper, so the start
  // has to be set by hand. The first callback is empty, which leaves finished as the only mark.
  start = engine::Time::realtimeSinceStartup();
  interlude->Show({}, [this] { marks.push_back("finished@" + Now()); }, helper);
  EXPECT_TRUE(group->IsLoopRecorded(1));
  Run(1.05);
  EXPECT_THAT(marks, ElementsAre("finished@10"));
  Run(3.8);
  EXPECT_TRUE(group->IsLoopRecorded(1));  // still fading out
  Run(0.3);
  EXPECT_FALSE(group->IsLoopRecorded(1));
}

// A hint takes the second entry of TipList, so the boxes carry 21 and 23 and not 11 and 13. The
// subtitles node must be off, while the tap hint shows because this type is ended by a tap.
TEST_F(InterludeTest, TheWindowShowsOnlyWhatItsContentAsksFor) {
  Interlude* tips = Make(InterludeSkipType::ClickToSkip, 0);
  tips->Content = InterludeContent::Tips;
  tips->TipType = vh::InterludeTipType::Hint;
  Show(tips);
  auto* shown = window->GetComponent<vh::InterludeWindow>();
  EXPECT_TRUE(shown->TipsNode->activeSelf());
  EXPECT_FALSE(shown->PlaySubtitles->gameObject()->activeSelf());
  EXPECT_TRUE(shown->ClickToExitText->activeSelf());
  EXPECT_EQ(shown->Text1->TextId(), 21);
  EXPECT_EQ(shown->Text3->TextId(), 23);
}

// Text ids of a unit over time: each id shown (not 0) and each clear that lasts more than the
// one empty frame a new line starts with, as "id@tenths".
class SubtitleTrack {
 public:
  explicit SubtitleTrack(vh::LanguageTextBox* text) : mText(text) {}
  // Called once a frame, followed by Flush. A clear is only remembered here, and a new id arriving
  // on the next frame cancels it: empty at 2.00 s and id 2 at 2.01 s leaves just "2@20".
  void Sample(double t) {
    const int id = mText->TextId();
    if (id == mLast) return;
    if (id == 0) {
      mPendingClear = t;
    } else {
      mPendingClear = -1;
      changes.push_back(std::to_string(id) + "@" + std::to_string(static_cast<int>(t * 10 + 1e-6)));
    }
    mLast = id;
  }
  // Writes a clear once it has lasted longer than one frame, with the time it began and not the
  // time it was confirmed: empty from 3.00 s is written at 3.02 s as "0@30".
  void Flush(double t) {
    if (mPendingClear >= 0 && t - mPendingClear > 0.015)
      changes.push_back("0@" + std::to_string(static_cast<int>(mPendingClear * 10 + 1e-6)));
    // Forgetting the clear once it is written keeps it from being added again on each later frame.
    if (t - mPendingClear > 0.015) mPendingClear = -1;
  }
  std::vector<std::string> changes;

 private:
  vh::LanguageTextBox* mText;
  // Starts at the id of an empty box, so a box that has shown nothing yet counts as no change.
  int mLast = 0;
  // Negative means no clear is waiting; sampled times start at 0, so the two cannot be confused.
  double mPendingClear = -1;
};

// Lines are text id, start time and position, and each stays up for 3 s unless the next replaces
// it. An out-of-order line also affects its predecessor's clear: in the third case id 2 stays up
// with no "0@80", and in the fourth it stays until id 4 at 6 s with no "0@50". Each such line is
// logged once.
TEST_F(InterludeTest, SubtitlesShowAndClearOnTheirTimes) {
  using Pos = vh::Subtitles::Position;
  struct Case {
    const char* name;
    std::vector<vh::Subtitles::Line> lines;
    std::vector<std::string> expected;
    int invalid;
  };
  const Case cases[] = {
      {"0 and 5", {{1, 0, Pos::Bottom}, {2, 5, Pos::Bottom}}, {"1@0", "0@30", "2@50", "0@80"}, 0},
      {"0 and 2 replace without a clear", {{1, 0, Pos::Bottom}, {2, 2, Pos::Bottom}}, {"1@0", "2@20", "0@50"}, 0},
      {"a last line before the previous ends the track", {{1, 0, Pos::Bottom}, {2, 5, Pos::Bottom}, {3, 4, Pos::Bottom}},
       {"1@0", "0@30", "2@50"}, 1},
      {"a middle line before the previous is skipped", {{1, 0, Pos::Bottom}, {2, 2, Pos::Bottom}, {3, 1, Pos::Bottom}, {4, 6, Pos::Bottom}},
       {"1@0", "2@20", "4@60", "0@90"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is shared by the cases, and the count of invalid times below is per case.
    log.Clear();
    engine::GameObject* host = engine::GameObject::CreateUI("Player", harness.sceneRoot);
    auto* player = host->AddComponent<vh::PlaySubtitles>();
    player->BottomPos.Text = engine::GameObject::CreateUI("Bottom", host)->AddComponent<vh::LanguageTextBox>();
    player->CenterPos.Text = engine::GameObject::CreateUI("Center", host)->AddComponent<vh::LanguageTextBox>();
    auto* track = host->AddComponent<vh::Subtitles>();
    track->ShowTime = 3;
    track->Trace = c.lines;
    SubtitleTrack bottom(player->BottomPos.Text.get());
    const double begin = engine::Time::realtimeSinceStartup();
    player->Play(*track);
    // Sampling comes before the step, so the state right after Play is seen at time 0. Ten seconds
    // cover the latest expected change, the clear at 9 s.
    for (double t = 0; t < 10; t = engine::Time::realtimeSinceStartup() - begin) {
      bottom.Sample(t);
      bottom.Flush(t);
      harness.game.Step(kDt);
    }
    EXPECT_EQ(bottom.changes, c.expected);
    EXPECT_EQ(log.Count("Invalid to subtitles time."), c.invalid);
    // The lines all ask for the bottom position, so the centre box must stay untouched.
    EXPECT_EQ(player->CenterPos.Text->TextId(), 0);
    engine::Destroy(host);
  }
}

// Stop comes before any frame has run, while the line is still waiting. Emptying the box would not
// be enough: the waiting line has to be dropped too, or id 7 would appear on the next frame.
TEST_F(InterludeTest, StoppedSubtitlesStayEmptyEvenWhenALineWasAboutToShow) {
  engine::GameObject* host = engine::GameObject::CreateUI("Player", harness.sceneRoot);
  auto* player = host->AddComponent<vh::PlaySubtitles>();
  player->BottomPos.Text = engine::GameObject::CreateUI("Bottom", host)->AddComponent<vh::LanguageTextBox>();
  auto* track = host->AddComponent<vh::Subtitles>();
  track->Trace = {{7, 0, vh::Subtitles::Position::Bottom}};
  player->Play(*track);  // the line shows one frame later
  player->Stop();
  Run(1);
  EXPECT_EQ(player->BottomPos.Text->TextId(), 0);
}

// Checks the real content file against the registered component types: a log without errors shows
// that it parsed and built cleanly.
TEST_F(InterludeTest, TheDemoBeginInterludeBuildsWithItsSubtitlesAndHidesItsPictureUntilTheMaskIsOn) {
  const std::optional<std::string> text =
      engine::files::ReadAll(std::filesystem::path(VH_CONTENT_DIR) / "scenes_meadow" / "BeginInterlude.template.json");
  ASSERT_TRUE(text.has_value());
  auto parsed = engine::Template::Parse("BeginInterlude", *text, engine::Registry::Default());
  ASSERT_NE(parsed, nullptr);
  engine::GameObject* object = engine::Instantiate(*parsed, harness.sceneRoot);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0) << ::testing::PrintToString(log.Messages());
  auto* interlude = object->GetComponent<Interlude>();
  ASSERT_NE(interlude, nullptr);
  EXPECT_NE(object->GetComponent<vh::InterludeGuide>(), nullptr);
  ASSERT_TRUE(interlude->Subtitles);
  std::vector<int> ids;
  // Below 0, so that a first line at time 0 passes the strict comparison. Times have to rise
  // because the player rejects a line set before the one ahead of it.
  float previous = -1;
  for (const vh::Subtitles::Line& line : interlude->Subtitles->Trace) {
    ids.push_back(line.TextId);
    EXPECT_GT(line.Time, previous);
    previous = line.Time;
  }
  EXPECT_THAT(ids, ElementsAre(2150, 2151, 2152));
  EXPECT_TRUE(interlude->EnableBeginFade);
  EXPECT_FALSE(interlude->InterludeNode->activeSelf());
}

}  // namespace
