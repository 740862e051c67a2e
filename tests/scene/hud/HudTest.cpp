/*
 * Drives the scene HUDs with real components built from small JSON templates: the strip with one
 * icon per key actor, the plain counter and the day and night counter. Open builds a scene with
 * the wanted manager, prepares its actors, attaches an event recorder and then starts it, and that
 * order lets the recorder catch the events of the opening itself. Tests then tap icons, report
 * finds or show text and step the clock to just before and just after each expected change. Those
 * moments follow from the durations in the templates, so changing a duration there moves the times
 * in the tests. Tests that open several HUDs tear each one down before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "platform/device/Screen.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "scene/actor/ActorIcon.h"
#include "scene/actor/FoundClick.h"
#include "scene/bubble/BubbleDialog.h"
#include "scene/bubble/BubbleRegistration.h"
#include "scene/hud/HudRegistration.h"
#include "scene/hud/SceneSpriteDayNightCountWindow.h"
#include "scene/hud/SceneSpriteListWindow.h"
#include "scene/hud/SceneUIManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/play/PlayTables.h"
#include "tests/support/scene/HubRecorder.h"
#include "tests/support/scene/SceneHarness.h"
#include "ui/screen/UIUtility.h"

namespace {

using vh::GlobalEventName;

constexpr double kDt = 0.01;
// The two colours share no channel, so one look at r and b tells which call's colour was used.
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

// The name serves as the template's name and as its component type, so the windows share one
// layout and differ only in the class that runs it. The paths in SceneUIParam have to match the
// children below. Its times are the base of the tests: the box fades in over 0.2 s and out over
// 0.3 s, the strip scrolls for 0.5 s, and an icon changes its look 0.2 s later.
std::string WindowJson(const std::string& name) {
  return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": ")" + name + R"(", "fields": {"IsHUD": true}},
    {"type": "CanvasGroup"}, {"type": "TweenAlpha", "enabled": false, "fields": {"duration": 1}},
    {"type": "SceneUIParam", "fields": {"ScrollRect": "Strip", "Viewport": "Strip/Viewport", "Grid": "Strip/Viewport/Grid",
      "DialogTextbox": "Box/Text", "DialogWindow": "Box", "Bottom": "Bottom", "IconTV": "TV", "HintFindoutButton": "Hint",
      "BubbleNode": "Bubbles", "BubbleFadeInTime": 0.2, "BubbleFadeOutTime": 0.3, "ShowItemInScreenTime": 0.5,
      "ChangeItemStateTime": 0.2}}],
  "children": [
    {"name": "Strip", "rect": {}, "components": [{"type": "ScrollRect"}],
     "children": [{"name": "Viewport", "rect": {}, "components": [{"type": "TweenPosition", "enabled": false}],
       "children": [{"name": "Grid", "rect": {}, "components": [{"type": "GridLayoutGroup"},
         {"type": "TweenPosition", "enabled": false}]}]}]},
    {"name": "Box", "rect": {}, "components": [{"type": "Image"}, {"type": "UiAlphaTarget"},
      {"type": "TweenAlpha", "enabled": false, "fields": {"from": 0, "to": 1}}, {"type": "TweenScale", "enabled": false}],
     "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]},
    {"name": "Bottom", "rect": {}, "components": [{"type": "Image"}, {"type": "UiAlphaTarget"}, {"type": "TweenAlpha", "enabled": false}]},
    {"name": "TV", "rect": {}, "components": [{"type": "DynamicEventGameObject"}, {"type": "TweenRelativePosition", "enabled": false}]},
    {"name": "Hint", "rect": {}, "components": [{"type": "DynamicEventGameObject"}, {"type": "TweenRelativePosition", "enabled": false},
      {"type": "HintButtonDisplay", "fields": {"HintCountText": "Hint/Count", "AdImage": "Hint/Ad"}}],
     "children": [{"name": "Count", "rect": {}, "components": [{"type": "Text"}]},
                  {"name": "Ad", "rect": {}, "components": [{"type": "Image"}]}]},
    {"name": "Bubbles", "rect": {}}]})";
}
// The bubble has fade times of its own, apart from those of the text box; the pool test relies on
// the 0.3 s fade-out.
constexpr const char* kBubbleJson = R"({"name": "BubbleDialog", "rect": {}, "components": [{"type": "CanvasGroup"},
    {"type": "TweenAlpha", "enabled": false}, {"type": "TweenScale", "enabled": false},
    {"type": "BubbleDialog", "fields": {"BubbleText": "Text", "FadeInTime": 0.1, "FadeOutTime": 0.3}}],
  "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]})";
// Root is the part that moves, 30 units in 0.2 s, and it also receives the actor's icon. Found
// starts inactive, so an icon shows its normal look until a find swaps the two.
constexpr const char* kIconJson = R"({"name": "SceneSpriteIcon", "rect": {}, "components": [{"type": "SceneSpriteIconItem",
    "fields": {"Root": "Root", "Normal": "Normal", "Found": "Found"}}],
  "children": [{"name": "Root", "rect": {}, "components": [{"type": "TweenPosition", "enabled": false,
                  "fields": {"from": [0, 0, 0], "to": [0, 30, 0], "duration": 0.2}}]},
               {"name": "Normal", "rect": {}}, {"name": "Found", "active": false, "rect": {}}]})";
// The number sits under Root and so moves with it when the counter is raised.
constexpr const char* kCountJson = R"({"name": "SceneSpriteIconCount", "rect": {}, "components": [{"type": "SceneSpriteIconCount",
    "fields": {"Index": 1, "Root": "Root", "Normal": "Normal", "Found": "Found", "itemcount": "Root/Count"}}],
  "children": [{"name": "Root", "rect": {}, "components": [{"type": "TweenPosition", "enabled": false}],
                "children": [{"name": "Count", "rect": {}, "components": [{"type": "Text"}]}]},
               {"name": "Normal", "rect": {}}, {"name": "Found", "active": false, "rect": {}}]})";

constexpr const char* kDayNightJson = R"({"name": "SceneSpriteDayNightIconCount", "rect": {},
  "components": [{"type": "SceneSpriteDayNightIconCount", "fields": {"SpriteIcon": "Icon", "itemcount": "Count"}}],
  "children": [{"name": "Icon", "rect": {}, "components": [{"type": "Image"}]},
               {"name": "Count", "rect": {}, "components": [{"type": "Text"}]}]})";

// Stands in for a scene's day and night logic. It is a component as well as an IDayNightLogic, so
// it can be put on the scene object and found there through the interface.
class FakeDayNight : public engine::Component, public vh::IDayNightLogic {
 public:
  bool day = false;
  bool Day() const override { return day; }
};

class HudTest : public ::testing::Test {
 protected:
  HudTest() {
    // Registered before the bundles are written and loaded, since their templates name these
    // component types.
    vh::RegisterSceneHudComponents(engine::Registry::Default());
    vh::RegisterSceneBubbleComponents(engine::Registry::Default());
    vhtest::InstallPlayTables(engine::GameObject::Create("Tables"), {}, {});
    harness.WriteBundle("ui_scenespritelist", {{"SceneSpriteListWindow", WindowJson("SceneSpriteListWindow")},
                                                {"SceneSpriteCountWindow", WindowJson("SceneSpriteCountWindow")},
                                                {"SceneSpriteIcon", kIconJson},
                                                {"SceneSpriteIconCount", kCountJson},
                                                {"SceneSpriteDayNightCountWindow", WindowJson("SceneSpriteDayNightCountWindow")},
                                                {"SceneSpriteDayNightIconCount", kDayNightJson}});
    // Fatal assertions cannot be used in a constructor, so a failed load is recorded here and the
    // test goes on.
    EXPECT_TRUE(harness.LoadBundle("ui_scenespritelist"));
    harness.WriteBundle("ui_global", {{"BubbleDialog", kBubbleJson}});
    EXPECT_TRUE(harness.LoadBundle("ui_global"));
  }

  // A scene of three key actors, each with an inactive icon copy, and the given HUD manager.
  template <class Manager>
  vh::SceneUIBase* Open(const vhtest::RowSpec& rowSpec = {}, bool hasTV = true, std::vector<std::string> found = {},
                        std::function<void(vh::Scene*)> prepare = {}) {
    // The harness's own HUD manager is left out because Manager takes that place.
    scene = harness.Build<Manager>({.hudManager = false});
    // Runs before the start, so a test can still add components or parameters that the HUD reads
    // while it opens.
    if (prepare) prepare(scene);
    scene->HasTV = hasTV;
    scene->UIRiseTime = 0.4f;
    for (const char* name : {"key_a", "key_b", "key_c"}) {
      vh::Actor* actor = harness.ActorNamed(scene, name);
      engine::GameObject* icon = engine::GameObject::CreateUI("Icon", actor->gameObject());
      // Inactive on purpose: the HUD has to switch the icon on when it takes it over, and a test
      // checks that.
      icon->SetActive(false);
      icon->AddComponent<vh::ActorIcon>();
      // Marked before the start, so the HUD gets no find event for it and has to read the actor's
      // state.
      if (std::find(found.begin(), found.end(), name) != found.end()) actor->GetComponent<vh::FoundClick>()->SetFound();
    }
    // Attached before the start; otherwise the events sent while the HUD opens would be missed.
    recorder = std::make_unique<vhtest::HubRecorder>(
        scene->EventHandler(), std::initializer_list<const char*>{GlobalEventName::EventName_HintFindoutInitial,
                                                                  GlobalEventName::EventName_CreateSceneUI,
                                                                  GlobalEventName::EventName_CancelAllSelected,
                                                                  GlobalEventName::ActorEventName_IconClick,
                                                                  GlobalEventName::EventName_TVButtonClick,
                                                                  GlobalEventName::EventName_TouchSwitchDayNight});
    harness.Start(scene, harness.Row(rowSpec));
    // Null when the scene has no HUD of this kind, which the first test asserts against before
    // using the result.
    return dynamic_cast<vh::SceneUIBase*>(scene->SceneUI());
  }
  vh::SceneSpriteIconItem* Icon(vh::SceneUIBase* hud, const std::string& name) {
    // The entry is used without a check, so the name must be one the HUD made an icon for.
    return hud->GetItemMap()[name]->GetComponent<vh::SceneSpriteIconItem>();
  }
  void Run(double seconds) { harness.game.StepSeconds(seconds, kDt); }
  void TapIcon(engine::GameObject* icon) {
    // The click is invoked directly, without a pointer position or a hit test, so the layout of
    // the strip plays no part.
    engine::PointerEventData data(nullptr);
    vh::DynamicEventGameObject::Get(icon)->Click.Invoke(data);
  }
  // Whether the icon's holder is raised (its tween's factor at the top).
  static bool Raised(vh::SceneSpriteIconItem* item) {
    // Compared with 0.99 and not 1, which leaves room for rounding in the tween. Selected()
    // changes at once, while this follows the movement.
    return item->Root->GetComponent<engine::TweenPosition>()->tweenFactor() > 0.99f;
  }

  vhtest::LogCapture log;
  vhtest::SceneHarness harness;
  vh::Scene* scene = nullptr;
  // Declared last and so destroyed before the harness that owns the scene it listens to. Each Open
  // replaces it, so counts start from zero for every HUD.
  std::unique_ptr<vhtest::HubRecorder> recorder;
};

TEST_F(HudTest, TheListHudAnnouncesItsHintButtonBuildsOneIconPerKeyActorAndRisesOneFrameLater) {
  vh::SceneUIBase* hud = Open<vh::SpriteListSceneUIManager>();
  ASSERT_NE(hud, nullptr);
  // The hint button is announced before the HUD itself, and the order of the lines is part of the
  // check.
  EXPECT_EQ(recorder->lines, (std::vector<std::string>{"EventName_HintFindoutInitial", "EventName_CreateSceneUI"}));
  EXPECT_EQ(hud->SetupButton()->name(), "TV");
  EXPECT_TRUE(hud->SetupButton()->activeSelf());
  EXPECT_EQ(hud->HintButton()->name(), "Hint");
  ASSERT_EQ(hud->GetItemMap().size(), 3u);
  // Indices count from 1 in the order the actors were handed out, not from 0.
  for (auto [name, index] : std::vector<std::pair<std::string, int>>{{"key_a", 1}, {"key_b", 2}, {"key_c", 3}}) {
    vh::SceneSpriteIconItem* item = Icon(hud, name);
    EXPECT_EQ(item->Index, index) << name;
    EXPECT_EQ(item->gameObject()->name(), name);
    ASSERT_TRUE(item->ActorIcon) << name;
    // The icon is moved out of the actor and under Root, so it rises together with the item.
    EXPECT_EQ(item->ActorIcon->transform()->parent()->gameObject(), item->Root.get());
    EXPECT_TRUE(item->ActorIcon->gameObject()->activeSelf());
  }
  auto* bottom = hud->UIParam()->Bottom.get();
  // Nothing moves yet in the opening frame. One step later the tweens are switched on, with the
  // scene's UIRiseTime of 0.4 s as their delay.
  EXPECT_FALSE(bottom->enabled());
  harness.game.Step(kDt);
  EXPECT_TRUE(bottom->enabled());
  EXPECT_FLOAT_EQ(bottom->delay, 0.4f);
  EXPECT_FLOAT_EQ(hud->UIParam()->Viewport->GetComponent<engine::TweenPosition>()->delay, 0.4f);
}

TEST_F(HudTest, ASceneWithoutTVHidesTheTVButtonAndTheBackKeyStillAsksForThePauseMenu) {
  vh::SceneUIBase* hud = Open<vh::SpriteListSceneUIManager>({}, false);
  EXPECT_FALSE(hud->SetupButton()->activeSelf());
  // The back key does not go through the button, so it sends the event even while the button is
  // hidden.
  hud->OnBackClick();
  EXPECT_EQ(recorder->Count("EventName_TVButtonClick"), 1);
}

TEST_F(HudTest, IconsOfActorsFoundBeforeTheHudOpensShowTheirFoundLookAtOnce) {
  vh::SceneUIBase* hud = Open<vh::SpriteListSceneUIManager>({}, true, {"key_b"});
  // No step is run in between: the look is right as soon as the HUD is open.
  EXPECT_TRUE(Icon(hud, "key_b")->Found->activeSelf());
  EXPECT_FALSE(Icon(hud, "key_b")->Normal->activeSelf());
  EXPECT_FALSE(Icon(hud, "key_a")->Found->activeSelf());
  EXPECT_TRUE(Icon(hud, "key_a")->Normal->activeSelf());
}

TEST_F(HudTest, ShowAtMostAMillisecondSetsTheAlphaAtOnceLongerTweens) {
  struct Case {
    bool show;
    float duration;
    bool tweens;
  };
  // 0.001 s is the limit itself and still sets the alpha at once; 0.002 s already uses the tween.
  for (const Case& c : {Case{false, 0.001f, false}, Case{false, 0.002f, true}, Case{true, 0.0f, false}, Case{true, 0.5f, true}}) {
    vh::SceneUIBase* hud = Open<vh::SpriteListSceneUIManager>();
    auto* group = hud->GetComponent<engine::CanvasGroup>();
    auto* tween = hud->GetComponent<engine::TweenAlpha>();
    // Starts at the opposite end, so an alpha that was not touched cannot look like the right
    // result.
    group->SetAlpha(c.show ? 0.0f : 1.0f);
    hud->Show(c.show, c.duration);
    if (c.tweens) {
      // A run shorter than the frame ends within the call; a longer one is still running.
      EXPECT_EQ(tween->enabled(), c.duration > kDt) << c.duration;
      // Both ends are set for each call, so showing and hiding use the same tween in opposite
      // directions.
      EXPECT_FLOAT_EQ(tween->from, c.show ? 0.0f : 1.0f);
      EXPECT_FLOAT_EQ(tween->to, c.show ? 1.0f : 0.0f);
      EXPECT_FLOAT_EQ(tween->duration, c.duration);
    } else {
      EXPECT_FALSE(tween->enabled()) << c.duration;
      // Still the 1 s of the template, which shows that the tween was not even set up.
      EXPECT_FLOAT_EQ(tween->duration, 1.0f);
      EXPECT_FLOAT_EQ(group->alpha(), c.show ? 1.0f : 0.0f) << c.duration;
    }
    hud->Destroy();
    engine::Destroy(scene->gameObject());
    // Destroy takes effect in a step, so this one clears the old scene and HUD before the next
    // case opens its own.
    harness.game.Step(kDt);
  }
}

TEST_F(HudTest, ASecondTextRestartsTheBoxWithAShortFadeOutAndTheFirstCallsColourAndDuration) {
  vh::SceneUIBase* hud = Open<vh::SpriteListSceneUIManager>();
  engine::Text* text = hud->UIParam()->DialogTextbox.get();
  engine::Image* box = hud->UIParam()->DialogWindow.get();
  hud->ShowIconDialog("first", 2.0f, kRed);
  EXPECT_EQ(text->text(), "first");
  Run(0.5);  // faded in (0.2), showing
  // Comes while the first text is showing. The box first fades out, in 0.05 s instead of the usual
  // 0.3 s, and the text changes only after that: still "first" at 0.04 s, "second" at 0.07 s.
  hud->ShowIconDialog("second", 9.0f, kBlue);
  EXPECT_EQ(text->text(), "first");
  Run(0.04);  // the 0.05 s fade-out runs
  EXPECT_EQ(text->text(), "first");
  Run(0.03);
  EXPECT_EQ(text->text(), "second");
  EXPECT_EQ(box->color().r, 1.0f);  // the box's alpha belongs to its fade
  // The second call asked for blue and 9 s, but the box keeps the red of the first call and, as
  // the times below show, its 2 s.
  EXPECT_EQ(box->color().b, 0.0f);
  EXPECT_TRUE(hud->BubbleShow());
  // The second text shows for the first call's 2 s after its 0.2 s fade-in, then fades out over 0.3 s.
  Run(2.1);
  EXPECT_TRUE(hud->BubbleShow());
  // The clock stands at 0.07 + 2.1 = 2.17 s after the second call. The text stays until 0.05 + 0.2
  // + 2 = 2.25 s, so no cancel has been sent yet.
  EXPECT_EQ(recorder->Count("EventName_CancelAllSelected"), 0);
  // Now at 2.62 s, past the end of the fade-out at 2.25 + 0.3 = 2.55 s. With the 9 s of the second
  // call the box would still be open.
  Run(0.45);
  EXPECT_FALSE(hud->BubbleShow());
  EXPECT_EQ(recorder->Count("EventName_CancelAllSelected"), 1);
}

TEST_F(HudTest, EndedBubblesGoBackToThePoolOnlyAfterTheirFadeOut) {
  vh::SceneUIBase* hud = Open<vh::SpriteListSceneUIManager>();
  std::vector<std::string> phases;
  // Writes the owner and the number of each state into one shared list, so the order within a
  // bubble and between the two can be checked together.
  auto record = [&phases](const std::string& who) {
    return [&phases, who](engine::GameObject*, vh::FadeState state) { phases.push_back(who + std::to_string(static_cast<int>(state))); };
  };
  // Five seconds is far longer than this test runs, so the bubbles can end only through
  // SceneBubbleEndNow.
  vh::BubbleDialog* first = hud->ShowSceneDialog("hello", kRed, 5.0f, nullptr, record("a"));
  vh::BubbleDialog* second = hud->ShowSceneDialog("there", kBlue, 5.0f, nullptr, record("b"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first, second);
  EXPECT_EQ(first->transform()->parent(), hud->UIParam()->BubbleNode.get());
  Run(0.5);
  hud->SceneBubbleEndNow();
  Run(0.2);  // fading out over 0.3 s
  // A bubble counts as active until its fade-out is over. Given back earlier, it could be handed
  // out again while still visible.
  EXPECT_EQ(hud->ActiveBubbleCount(), 2);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  Run(0.15);
  // 0.35 s after the end was asked for, so the 0.3 s fade is done, and both bubbles are inactive
  // and back in the pool.
  EXPECT_EQ(hud->ActiveBubbleCount(), 0);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  // Each bubble passes through the states 0 to 3 once. The letters alternate because both bubbles
  // change state in the same frames, in the order they were shown.
  EXPECT_EQ(phases, (std::vector<std::string>{"a0", "b0", "a1", "b1", "a2", "b2", "a3", "b3"}));
  // The pool hands out the oldest returned bubble first.
  EXPECT_EQ(hud->ShowSceneDialog("again", kRed, 1.0f, nullptr, {}), first);
  EXPECT_EQ(hud->ActiveBubbleCount(), 1);
}

TEST_F(HudTest, TheStripOffsetBringsAnIconIntoTheVisibleWindowAlongTheStripAxisOfEachOrientation) {
  struct Case {
    engine::ScreenOrientation orientation;
    int index;
    float offset;
  };
  // Grid 3000 long on the strip axis, padding 20, cells 200 with gaps of 10, centred (anchored 0):
  // the visible window is 1500 +- half the reference extent.
  const engine::DeviceProfile before = engine::Screen::profile();
  // The window runs from 1500 - 540 = 960 to 2040. Icon 1 starts at 20 and needs 960 - 20 = 940.
  // Icon 6 starts at 20 + 5 x 210 = 1070, lies inside and needs 0. Icon 10 ends, with its gap, at
  // 20 + 10 x 210 = 2120 and needs 2040 - 2120 = -80.
  for (const Case& c : {Case{engine::ScreenOrientation::Portrait, 1, 940.0f}, Case{engine::ScreenOrientation::Portrait, 6, 0.0f},
                        Case{engine::ScreenOrientation::Portrait, 10, -80.0f},
                        Case{engine::ScreenOrientation::LandscapeLeft, 1, 940.0f},
                        Case{engine::ScreenOrientation::LandscapeLeft, 6, 0.0f},
                        Case{engine::ScreenOrientation::LandscapeLeft, 10, -80.0f}}) {
    const bool portrait = c.orientation == engine::ScreenOrientation::Portrait;
    engine::DeviceProfile profile = before;
    profile.width = portrait ? 1080 : 1920;
    profile.height = portrait ? 1920 : 1080;
    profile.orientation = c.orientation;
    engine::Screen::SetProfile(profile);
    // The expected offsets use half of this 1080, so with any other reference extent the numbers
    // would mean nothing and the test stops.
    ASSERT_FLOAT_EQ(portrait ? vh::UIUtility::UIReferenceWidth() : vh::UIUtility::UIReferenceHeight(), 1080.0f);
    vh::SceneUIBase* hud = Open<vh::SpriteListSceneUIManager>();
    engine::GameObject* gridObject = hud->UIParam()->Grid.get();
    auto* grid = dynamic_cast<engine::RectTransform*>(gridObject->transform());
    auto* layout = gridObject->GetComponent<engine::GridLayoutGroup>();
    // The cross axis gets other numbers, so a mixed-up axis shows.
    grid->SetSizeDelta(portrait ? engine::Vector2{3000, 400} : engine::Vector2{400, 3000});
    // Centred, so the middle of the grid, 1500, lies in the middle of the visible window.
    grid->SetAnchoredPosition({0, 0});
    engine::RectOffset padding;
    (portrait ? padding.left : padding.top) = 20;
    (portrait ? padding.top : padding.left) = 7;
    layout->SetPadding(padding);
    layout->SetCellSize(portrait ? engine::Vector2{200, 50} : engine::Vector2{50, 200});
    layout->SetSpacing(portrait ? engine::Vector2{10, 3} : engine::Vector2{3, 10});
    EXPECT_FLOAT_EQ(hud->GetItemInScreen(c.index), c.offset) << static_cast<int>(c.orientation) << " icon " << c.index;
    // The scroll moves the grid by the offset along the strip.
    hud->ShowItemInScreen(c.index, 0.5f);
    // A little longer than the 0.5 s scroll, so the grid has come to rest.
    Run(0.6);
    const engine::Vector3 at = gridObject->transform()->localPosition();
    EXPECT_FLOAT_EQ(portrait ? at.x : at.y, c.offset);
    // The cross axis must not move. The same offset goes to x in portrait and to y in landscape.
    EXPECT_FLOAT_EQ(portrait ? at.y : at.x, 0.0f);
    hud->Destroy();
    engine::Destroy(scene->gameObject());
    harness.game.Step(kDt);
  }
  engine::Screen::SetProfile(before);
}

TEST_F(HudTest, AFindScrollsToTheIconRaisesItForTheCancelTimeInRealTimeAndThenCrossesItOff) {
  vh::SceneUIBase* hud = Open<vh::SpriteListSceneUIManager>();
  vh::SceneSpriteIconItem* item = Icon(hud, "key_b");
  // Half speed pulls game time and real time apart, so a wait on the wrong clock would miss the
  // moments checked below.
  engine::Time::SetTimeScale(0.5f);
  hud->SetItemState(harness.ActorNamed(scene, "key_b"), vh::ActorIconState::Found, 1.0f);
  // Game time: 0.5 s scroll (1 s real at half speed), then 0.2 s before the state (0.4 s real).
  Run(0.95);
  // 0.95 s of real time is 0.475 s of game time, so the 0.5 s scroll is not over and the icon is
  // still down. At 1.05 s it is up.
  EXPECT_FALSE(item->Selected());
  Run(0.1);
  EXPECT_TRUE(item->Selected());
  Run(0.3);
  // 1.35 s real. The crossed-off look is due at 1.4 s, when the scroll and the 0.2 s wait, doubled
  // by the half speed, are both over.
  EXPECT_FALSE(item->Found->activeSelf());
  Run(0.1);
  EXPECT_TRUE(item->Found->activeSelf());
  EXPECT_FALSE(item->Normal->activeSelf());
  // Lowered 1 s of real time after it rose.
  Run(0.45);
  // 1.9 s real. The icon rose at about 1 s, so its 1 s in real time ends near 2 s: still up here,
  // down at 2.05 s. On the game clock it would stay up until about 3 s.
  EXPECT_TRUE(item->Selected());
  Run(0.15);
  EXPECT_FALSE(item->Selected());
  // The time scale is global and would slow down the tests that follow.
  engine::Time::SetTimeScale(1.0f);
  // An actor without an icon changes nothing.
  hud->SetItemState(nullptr, vh::ActorIconState::Found, 1.0f);
}

TEST_F(HudTest, AnAutoCancelEndsEarlyWhenEverythingIsLoweredAndLeavesTheIconDown) {
  vh::SceneUIBase* hud = Open<vh::SpriteListSceneUIManager>();
  vh::SceneSpriteIconItem* item = Icon(hud, "key_a");
  item->SelectedByAutoCancel(2.0f);
  Run(0.5);
  EXPECT_TRUE(item->Selected());
  EXPECT_TRUE(Raised(item));
  hud->CancelAllSelected();
  // The selection ends at once, while the movement down takes time and is checked after another
  // half second.
  EXPECT_FALSE(item->Selected());
  Run(0.5);
  EXPECT_FALSE(Raised(item));
  item->Selected(true);  // a later tap's selection is not lowered by the old wait
  // The old wait of 2 s began 1 s ago, so it would run out in the middle of this run. If it were
  // still alive, it would lower the new selection.
  Run(2.0);
  EXPECT_TRUE(item->Selected());
}

TEST_F(HudTest, AnIconTapRaisesOnlyThatIconAndRepeatsItsWordsOnASecondTap) {
  vh::SceneUIBase* hud = Open<vh::SpriteListSceneUIManager>();
  // Drops the events of the opening, so the list below holds only what the taps sent.
  recorder->lines.clear();
  TapIcon(hud->GetItemMap()["key_a"].get());
  TapIcon(hud->GetItemMap()["key_a"].get());
  EXPECT_TRUE(Icon(hud, "key_a")->Selected());
  TapIcon(hud->GetItemMap()["key_c"].get());
  EXPECT_FALSE(Icon(hud, "key_a")->Selected());
  EXPECT_TRUE(Icon(hud, "key_c")->Selected());
  // A tap on an icon that is down first sends the cancel, which lowers the others, and then its
  // own click. The second tap on key_a finds it raised and sends the click alone, so it is not
  // lowered.
  EXPECT_EQ(recorder->lines, (std::vector<std::string>{"EventName_CancelAllSelected", "ActorEventName_IconClick:key_a",
                                                       "ActorEventName_IconClick:key_a", "EventName_CancelAllSelected",
                                                       "ActorEventName_IconClick:key_c"}));
}

TEST_F(HudTest, TheCounterCountsDownOnEveryFindAndNeverShowsLessThanZero) {
  struct Case {
    std::string mission;
    std::vector<std::string> finds;
    std::vector<std::string> shown;
  };
  // Finds are counted, not actors: key_a twice takes 5 down to 3. With a mission of 1 the second
  // find would give -1, and the text stays at "0".
  for (const Case& c : {Case{"5", {"key_a", "key_a", "key_b"}, {"4", "3", "2"}}, Case{"1", {"key_a", "key_b"}, {"0", "0"}}}) {
    vh::SceneUIBase* hud = Open<vh::SpriteCountIconManager>({.mission = c.mission});
    auto* window = dynamic_cast<vh::SceneSpriteCountWindow*>(hud);
    ASSERT_NE(window, nullptr);
    // This HUD makes no icon per actor; the single counter answers for any of them.
    EXPECT_TRUE(hud->GetItemMap().empty());
    EXPECT_EQ(window->Counter()->itemcount->text(), c.mission);
    std::vector<std::string> shown;
    for (const std::string& name : c.finds) {
      hud->SetItemState(harness.ActorNamed(scene, name), vh::ActorIconState::Found, 1.0f);
      // Read right after the call: the number changes at once, while the raising and the found
      // look come later.
      shown.push_back(window->Counter()->itemcount->text());
    }
    EXPECT_EQ(shown, c.shown) << c.mission;
    // Past the 0.5 s scroll time, so the counter is up. Another 0.2 s brings the clock to 0.8 s,
    // past the 0.7 s at which the found look is due.
    Run(0.6);
    EXPECT_TRUE(window->Counter()->Selected());
    Run(0.2);
    EXPECT_TRUE(window->Counter()->Found->activeSelf());
    recorder->lines.clear();
    TapIcon(window->Counter()->gameObject());  // already raised: only the (empty) icon event
    EXPECT_EQ(recorder->lines, std::vector<std::string>{"ActorEventName_IconClick"});
    hud->Destroy();
    engine::Destroy(scene->gameObject());
    harness.game.Step(kDt);
  }
}

TEST_F(HudTest, TheDayNightCounterCountsDownAndFollowsTheScenesSwitchesWithOnlyADayPicture) {
  // One round without the logic and one with it, because the HUD has to open and count in a scene
  // that has no day and night.
  for (bool withLogic : {false, true}) {
    vh::SceneUIBase* hud = Open<vh::SpriteDayNightCountIconManager>({.mission = "2"}, true, {}, [withLogic](vh::Scene* s) {
      s->StringParam = {""};
      // Put on the scene before it starts, since the counter looks for the logic while the HUD is
      // built.
      if (withLogic) s->gameObject()->AddComponent<FakeDayNight>()->day = true;
    });
    auto* window = dynamic_cast<vh::SceneSpriteDayNightCountWindow*>(hud);
    ASSERT_NE(window, nullptr);
    vh::SceneSpriteDayNightIconCount* counter = window->Counter();
    ASSERT_NE(counter, nullptr);
    // Null without the logic, so code that uses the counter's logic has to check it first.
    EXPECT_EQ(counter->DayNight() != nullptr, withLogic);
    EXPECT_EQ(counter->itemcount->text(), "2");
    EXPECT_EQ(counter->NightIconString, "");
    for (const char* name : {"key_a", "key_a", "key_b"}) hud->SetItemState(harness.ActorNamed(scene, name), vh::ActorIconState::Found, 1.0f);
    // Three finds against a mission of 2: this counter stops at zero as well.
    EXPECT_EQ(counter->itemcount->text(), "0");
    scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_DoSwitchDayNight, false);
    EXPECT_EQ(counter->SpriteIcon->sprite(), nullptr);  // the night sprite named "" is none
    recorder->lines.clear();
    counter->onSwitchDayNight();
    // Without the logic a press on the switch sends nothing, because no one could carry it out.
    EXPECT_EQ(recorder->Count("EventName_TouchSwitchDayNight"), withLogic ? 1 : 0);
    hud->OnBackClick();
    // The back key does not depend on the logic and asks for the pause menu in both rounds.
    EXPECT_EQ(recorder->Count("EventName_TVButtonClick"), 1);
    hud->Destroy();
    engine::Destroy(scene->gameObject());
    harness.game.Step(kDt);
  }
}

}  // namespace
