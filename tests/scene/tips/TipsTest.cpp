/*
 * Plays the newbie tip, its overlay window and the combo window against a real scene and window
 * stack, with a fake HUD and fake endless logic in place of the larger parts. The fixture
 * registers the components, installs the tables and loads the window JSON, after which a test
 * builds a scene, announces a HUD by event and starts the scene. Control then comes from events on
 * the scene's hub, from taps on the overlay and from time passed in small steps. Results are read
 * from the windows, the finger object and the number of input blockers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "platform/loop/Time.h"
#include "platform/object/World.h"
#include "platform/reflect/Registry.h"
#include "scene/root/ActorTag.h"
#include "scene/tips/NewbieWindow.h"
#include "scene/tips/SceneComboWindow.h"
#include "scene/tips/SceneNewbieTip.h"
#include "scene/tips/TipsRegistration.h"
#include "tests/support/LogCapture.h"
#include "tests/support/play/PlayTables.h"
#include "tests/support/scene/SceneHarness.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace {

using vh::GlobalEventName;

// Small steps, so that a check shortly before or after a deadline, such as 3.9 s and 4.05 s around
// 4 s, falls on the right side of it.
constexpr double kDt = 0.01;

// Builds the overlay's JSON with firstPage as the text id the tip opens on. Background and tip
// start inactive and the tween disabled, so that showing them is left to the window; the fade then
// takes 0.5 s regardless of the time scale.
std::string NewbieJson(int firstPage) {
  return R"({"name": "NewbieWindow", "rect": {}, "components": [{"type": "NewbieWindow", "fields": {"TipText": "Tip",
    "Background": "Background", "BackgroundAlpha": "Background", "BackgroundClick": "Background"}}],
  "children": [
    {"name": "Background", "active": false, "rect": {}, "components": [{"type": "Image"}, {"type": "UiAlphaTarget"},
      {"type": "TweenAlpha", "enabled": false, "fields": {"from": 0, "to": 1, "duration": 0.5, "ignoreTimeScale": true}},
      {"type": "DynamicEventGameObject"}]},
    {"name": "Tip", "active": false, "rect": {}, "components": [{"type": "Text"}, {"type": "LanguageTextBox", "fields": {"mTextId": )" +
         std::to_string(firstPage) + "}}]}]}";
}
constexpr const char* kFingerJson = R"({"name": "NewbieFiger", "active": false, "rect": {}})";
constexpr const char* kComboJson = R"({"name": "SceneComboWindow", "rect": {}, "components": [{"type": "SceneComboWindow",
    "fields": {"Cg": "Combo", "ComboCount": "Combo/Count", "TimeSlider": "Bar", "Ts": "Combo/Count", "Tp": "Combo/Count"}}],
  "children": [
    {"name": "Combo", "rect": {}, "components": [{"type": "CanvasGroup"}],
     "children": [{"name": "Count", "rect": {}, "components": [{"type": "Text"}, {"type": "TweenScale"}, {"type": "TweenPosition"}]}]},
    {"name": "Bar", "rect": {}, "components": [{"type": "Slider"}]}]})";

// A HUD window with an item map the test fills.
class TipHud : public vh::WindowBase, public vh::ISceneUI {
 public:
  // Maps an actor's name to its icon. Returned by reference below, so icons added by the test are
  // seen by whoever asks the HUD.
  ItemMap items;
  ItemMap& GetItemMap() override { return items; }
  void Show(bool, float) override {}
  void AddSceneSprite(const std::vector<engine::Ref<vh::Actor>>&) override {}
  void IconBubbleEndNow() override {}
  void CancelAllSelected() override {}
  void SceneBubbleEndNow() override {}
  void UpdateActiveBubbleList() override {}
  void SetItemState(vh::Actor*, vh::ActorIconState, float) override {}
  void ShowIconDialog(const std::string&, float, engine::Color) override {}
  vh::BubbleDialog* ShowSceneDialog(const std::string&, engine::Color, float, engine::RectTransform*, BubbleFinishFunc) override {
    return nullptr;
  }
  void Destroy() override { engine::Destroy(gameObject()); }
  engine::GameObject* HintButton() const override { return nullptr; }
  engine::GameObject* SetupButton() const override { return nullptr; }
};

// Stands in for the endless game logic and keeps only the last value written, without adding up.
// The start value -1 is never written by the combo in these tests, so it means that nothing has
// been written yet.
class FakeEndlessLogic : public engine::Component, public vh::ISceneEndlessTimeLogic {
 public:
  int seconds = -1;
  int AddTimeSeconds() const override { return seconds; }
  void AddTimeSeconds(int value) override { seconds = value; }
};

class TipsTest : public ::testing::Test {
 protected:
  // Everything a scene or window needs is prepared here, before a test body runs. The first page
  // is a parameter because it goes into the bundle, which is written and loaded in this
  // constructor and so could not be changed by a derived fixture afterwards.
  explicit TipsTest(int firstPage = 2140) {
    // Comes before the bundle is loaded, because its JSON names these component types.
    vh::RegisterSceneTipsComponents(engine::Registry::Default());
    // The combo tests rest on these values: a bar of 2 s, 1 s written when a combo grows and 3 s
    // written when it ends.
    vhtest::InstallPlayTables(engine::GameObject::Create("Tables"),
                              {{"EndlessComboClickTime", "2"}, {"EndlessComboClickAddTime", "1"}, {"EndlessCorrectClickTime", "3"}}, {});
    harness.WriteBundle("ui_scenespritelist",
                        {{"NewbieWindow", NewbieJson(firstPage)}, {"NewbieFiger", kFingerJson}, {"SceneComboWindow", kComboJson}});
    EXPECT_TRUE(harness.LoadBundle("ui_scenespritelist"));
    row = harness.Row({});
  }

  // Replaces the scene pointer on each call without destroying the old scene; a test that builds a
  // second one must destroy the first itself. There is no HUD manager, so a HUD appears only
  // through AnnounceHud.
  template <class Tip>
  Tip* BuildScene() {
    scene = harness.Build<Tip>({.hudManager = false});
    return scene->GetComponent<Tip>();
  }
  // The HUD with icons of key_b and key_a (each with a "Root"), announced as the scene does.
  void AnnounceHud() {
    engine::GameObject* object = engine::GameObject::CreateUI("Hud", harness.sceneRoot);
    hud = object->AddComponent<TipHud>();
    hud->SetGroupName("ui_scenespritelist");
    // key_b is made before key_a, so a tip that simply took the first icon made would point at the
    // wrong one.
    for (const char* name : {"key_b", "key_a"}) {
      engine::GameObject* icon = engine::GameObject::CreateUI(name, object);
      engine::GameObject::CreateUI("Root", icon);
      hud->items[name] = icon;
    }
    // Listeners receive a std::any, which gives its value back only under the exact type stored,
    // hence the cast to the interface pointer.
    scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_CreateSceneUI, static_cast<vh::ISceneUI*>(hud));
  }
  void IconTap(const std::string& name) {
    scene->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_IconClick, harness.ActorNamed(scene, name));
  }
  // Counts the live input blockers on the top window stack. One that is queued for destruction is
  // still a child until the frame ends, so it is left out.
  int Blockers() const {
    engine::GameObject* top = harness.windows->TopWindowStack()->gameObject();
    int count = 0;
    for (const auto& child : top->children())
      if (child->name() == vh::kBlockInputName && !child->isDestroyQueued()) ++count;
    return count;
  }
  void Run(double seconds) { harness.game.StepSeconds(seconds, kDt); }

  // Declared before the harness, so it captures from before the harness is built until after it is
  // destroyed.
  vhtest::LogCapture log;
  vhtest::SceneHarness harness;
  std::shared_ptr<vh::SceneInfo> row;
  vh::Scene* scene = nullptr;
  TipHud* hud = nullptr;
};

TEST_F(TipsTest, TheTipPointsAtTheFirstKeyActorsIconShowsItsOverlayAndTurnsItsPage) {
  auto* tip = BuildScene<vh::SceneNewbieTip>();
  // The finger is made when the HUD is announced, ahead of the start, but stays hidden until the
  // overlay has been closed.
  AnnounceHud();
  ASSERT_NE(tip->Finger(), nullptr);
  EXPECT_EQ(tip->Finger()->transform()->parent()->gameObject(), hud->items["key_a"]->FindChild("Root"));
  EXPECT_FALSE(tip->Finger()->activeSelf());
  harness.Start(scene, row);
  engine::Ref<engine::GameObject> window(tip->TipWindow());
  ASSERT_TRUE(window);
  auto* overlay = window->GetComponent<vh::NewbieWindow>();
  EXPECT_EQ(Blockers(), 1);
  // The tip opens after about 4 s: hidden at 3.9 s, visible at 4.05 s. The fade of 0.5 s is over
  // by 4.55 s, and only then does the input blocker go.
  Run(3.9);
  EXPECT_FALSE(overlay->TipText->gameObject()->activeSelf());
  Run(0.15);
  EXPECT_TRUE(overlay->TipText->gameObject()->activeSelf());
  EXPECT_TRUE(overlay->Background->activeSelf());
  EXPECT_EQ(Blockers(), 1);  // while the tip fades in
  Run(0.5);
  EXPECT_EQ(Blockers(), 0);
  // The first tap turns from page 2140 to 1046 and leaves the overlay open; the second one closes
  // it, and the finger appears.
  overlay->BackgroundClick_Click();
  EXPECT_EQ(overlay->TipText->TextId(), 1046);
  EXPECT_FALSE(tip->Finger()->activeSelf());
  overlay->BackgroundClick_Click();
  harness.game.Step(kDt);
  EXPECT_FALSE(window);
  EXPECT_TRUE(tip->Finger()->activeSelf());
  // The finger belongs to key_a, so a tap on another icon must leave it alone.
  IconTap("key_b");
  EXPECT_NE(tip->Finger(), nullptr);
  IconTap("key_a");
  harness.game.Step(kDt);
  EXPECT_EQ(tip->Finger(), nullptr);
  EXPECT_EQ(tip->NewbieActor(), nullptr);
}

TEST_F(TipsTest, TheOverlaysInputBlockerGoesHoweverTheOverlayGoes) {
  enum class Close { TwoTaps, BackKeyTwice, SceneRelease };
  for (Close how : {Close::TwoTaps, Close::BackKeyTwice, Close::SceneRelease}) {
    SCOPED_TRACE(static_cast<int>(how));
    auto* tip = BuildScene<vh::SceneNewbieTip>();
    harness.Start(scene, row);
    engine::Ref<engine::GameObject> window(tip->TipWindow());
    ASSERT_TRUE(window);
    auto* overlay = window->GetComponent<vh::NewbieWindow>();
    // Well before the 4 s at which the tip opens, so the overlay is closed while its blocker is
    // still in use. A blocker left behind would lock the input for good.
    Run(1);  // still waiting: the blocker is up
    EXPECT_EQ(Blockers(), 1);
    switch (how) {
      case Close::TwoTaps:
        overlay->BackgroundClick_Click();
        overlay->BackgroundClick_Click();
        break;
      case Close::BackKeyTwice:
        // The back key does the same as a tap: the first press turns the page and the window lives
        // on, the second closes it.
        overlay->OnBackClick();
        EXPECT_TRUE(window);
        overlay->OnBackClick();
        break;
      case Close::SceneRelease:
        engine::Destroy(scene->gameObject());
        break;
    }
    harness.game.Step(kDt);
    EXPECT_FALSE(window);
    EXPECT_EQ(Blockers(), 0);
    // The next round builds a new scene, so the old one has to go first; in the last case it has
    // already been destroyed.
    if (how != Close::SceneRelease) engine::Destroy(scene->gameObject());
    harness.game.Step(kDt);
  }
}

class TipsOnSecondPageTest : public TipsTest {
 protected:
  // Starts on the page the overlay normally reaches by its first tap, so there is none left to
  // turn to.
  TipsOnSecondPageTest() : TipsTest(1046) {}
};

TEST_F(TipsOnSecondPageTest, AnOverlayAlreadyOnItsSecondPageClosesAtTheFirstTap) {
  auto* tip = BuildScene<vh::SceneNewbieTip>();
  harness.Start(scene, row);
  engine::Ref<engine::GameObject> window(tip->TipWindow());
  // Past the 4 s wait and the 0.5 s fade, so the tap meets a fully opened tip.
  Run(5);
  window->GetComponent<vh::NewbieWindow>()->BackgroundClick_Click();
  harness.game.Step(kDt);
  EXPECT_FALSE(window);
}

TEST_F(TipsTest, TheStationTipStaysSilentOnceAKeyActorIsFound) {
  // Found before: neither overlay nor finger.
  vh::SceneData* record = harness.Record(*row);
  record->SetSceneInfo(row);
  // Marked before the scene is built, so the tip finds it when it starts. The finger is still made
  // with the HUD, but it must stay hidden even after 6 s.
  record->GetKey("key_a").SetBeFound(true);
  auto* before = BuildScene<vh::SceneNewbieTipStation>();
  AnnounceHud();
  harness.Start(scene, row);
  EXPECT_EQ(before->TipWindow(), nullptr);
  Run(6);
  ASSERT_NE(before->Finger(), nullptr);
  EXPECT_FALSE(before->Finger()->activeSelf());
  engine::Destroy(scene->gameObject());
  harness.game.Step(kDt);
  // Both halves share one record, so the find is taken back before the second scene starts.
  record->GetKey("key_a").SetBeFound(false);

  // Found during play: the finger goes, the tip stops listening.
  auto* during = BuildScene<vh::SceneNewbieTipStation>();
  AnnounceHud();
  harness.Start(scene, row);
  engine::Ref<engine::GameObject> window(during->TipWindow());
  ASSERT_TRUE(window);
  // The event by itself is not enough: the tip looks into the record, and the finger goes only
  // after key_c is marked there and the event comes again. Any key will do, not just the one
  // pointed at.
  scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_ActorBeFound, harness.ActorNamed(scene, "key_c"));
  EXPECT_NE(during->Finger(), nullptr);  // nothing found in the record yet
  record->GetKey("key_c").SetBeFound(true);
  scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_ActorBeFound, harness.ActorNamed(scene, "key_c"));
  harness.game.Step(kDt);
  EXPECT_EQ(during->Finger(), nullptr);
  AnnounceHud();  // unregistered: no new finger
  EXPECT_EQ(during->Finger(), nullptr);
}

// Adds a running combo window to a built scene. The window gets the scene and the endless logic as
// arguments when it is created, and the helpers then feed it events on the scene's hub. The scene
// is not started, as the combo does not need that here.
class ComboTest : public TipsTest {
 protected:
  ComboTest() {
    BuildScene<vh::SceneNewbieTip>();
    logic = scene->gameObject()->AddComponent<FakeEndlessLogic>();
    engine::GameObject* object = harness.windows->ActiveWindowStack()->CreateWindow(
        "SceneComboWindow", "scenespritelist", {scene, static_cast<vh::ISceneEndlessTimeLogic*>(logic)});
    // Null if the window could not be made; the first combo test checks this before it uses the
    // pointer.
    combo = object ? object->GetComponent<vh::SceneComboWindow>() : nullptr;
  }
  void Find() { scene->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_FoundOut, harness.ActorNamed(scene, "key_a")); }
  void PreClick(vh::Actor* actor) { scene->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_ActorPreClick, actor); }

  FakeEndlessLogic* logic = nullptr;
  vh::SceneComboWindow* combo = nullptr;
};

TEST_F(ComboTest, FindsWithinTheBarCountUpAndTheBarRunningOutEndsTheCombo) {
  ASSERT_NE(combo, nullptr);
  Find();
  EXPECT_EQ(combo->Count(), 1);
  EXPECT_EQ(combo->ComboCount->text(), "1");
  EXPECT_FLOAT_EQ(combo->Cg->alpha(), 1.0f);
  // A single find is not yet a combo, so no time has been written; the second find writes 1.
  EXPECT_EQ(logic->seconds, -1);
  Run(1.5);
  Find();
  EXPECT_EQ(combo->Count(), 2);
  EXPECT_EQ(logic->seconds, 1);
  // The finds fall at 0, 1.5 and 3 s. That is longer than one bar in total, so the count reaches 3
  // only because a find refills the bar.
  Run(1.5);
  Find();
  EXPECT_EQ(combo->Count(), 3);
  EXPECT_EQ(combo->ComboCount->text(), "3");
  EXPECT_EQ(logic->seconds, 1);
  // Counted from the third find: after 1.8 s the bar still runs, after 2.1 s it is empty. The end
  // resets the count, hides the window through its alpha and writes 3.
  Run(1.8);
  EXPECT_TRUE(combo->ComboRunning());
  Run(0.3);  // the bar of 2 s has run out
  EXPECT_FALSE(combo->ComboRunning());
  EXPECT_EQ(combo->Count(), 0);
  EXPECT_EQ(logic->seconds, 3);
  EXPECT_FLOAT_EQ(combo->Cg->alpha(), 0.0f);
  // The window stays usable after a combo has ended, and the count starts again at 1.
  Find();
  EXPECT_EQ(combo->Count(), 1);
}

TEST_F(ComboTest, OnlyAWrongTapInsideAnEndlessSlotBreaksTheCombo) {
  engine::GameObject* slot = engine::GameObject::CreateUI("Slot", scene->ActorsNode.get());
  // The ActorTag on the parent is what makes this an endless slot; the decoy outside differs only
  // in lacking it.
  slot->AddComponent<vh::ActorTag>();
  vh::Actor* inSlot = vhtest::ActorBuilder({.name = "decoy_in_slot", .isKey = false}).Build(slot);
  vh::Actor* outside = vhtest::ActorBuilder({.name = "decoy", .isKey = false}).Build(scene->ActorsNode.get());
  Find();
  Find();
  // A tap on a key actor and one on a wrong actor outside a slot both leave the count at 2; only
  // the wrong actor inside the slot ends the combo.
  PreClick(harness.ActorNamed(scene, "key_b"));
  PreClick(outside);
  EXPECT_EQ(combo->Count(), 2);
  EXPECT_TRUE(combo->ComboRunning());
  PreClick(inSlot);
  EXPECT_FALSE(combo->ComboRunning());
  EXPECT_EQ(combo->Count(), 0);
  EXPECT_EQ(logic->seconds, 3);
  PreClick(inSlot);  // no combo: nothing to break
  EXPECT_EQ(logic->seconds, 3);
}

}  // namespace
