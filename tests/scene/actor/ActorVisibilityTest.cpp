/*
 * Checks when actors are visible and how their icons are made. In the visibility tests, conditions
 * on an actor listen to the scene's event hub, and an ActorVisibleManager on the same object joins
 * their states by All or Any; the tests raise events on the hub and read Show(). In the icon
 * tests, an icon is copied from an actor's child object and its image slots are filled by
 * searching for names that depend on the actor's type.
 */
#include <gtest/gtest.h>

#include "core/events/GlobalEventName.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/UiRegistration.h"
#include "scene/actor/ActorIcon.h"
#include "scene/actor/ActorIconUtil.h"
#include "scene/actor/ActorRegistration.h"
#include "scene/actor/ActorVisibleDayNight.h"
#include "scene/actor/ActorVisibleManager.h"
#include "scene/actor/ActorVisibleOnEvent.h"
#include "tests/support/TestGame.h"
#include "tests/support/scene/ActorBuilder.h"
#include "tests/support/scene/StubScene.h"

namespace {

using vh::ActorVisibleManager;
using vh::ActorVisibleOnEvent;
using vh::GlobalEventName;
using vhtest::ActorBuilder;

// Declaration order matters: the game comes before the root object, and the root before the scene
// component added to it.
struct Fixture {
  vhtest::TestGame game;
  engine::GameObject* root = engine::GameObject::CreateUI("Scene");
  vhtest::StubScene* scene = root->AddComponent<vhtest::StubScene>();
  vh::EventHandler& hub() { return scene->EventHandler(); }
};

// Wraps a condition's set-up for ActorBuilder so that the condition first gets its manager. The
// manager is looked up on the same object, so With<ActorVisibleManager> has to come earlier in the
// chain; otherwise the lookup finds nothing.
template <class Condition>
std::function<void(Condition&)> Managed(std::function<void(Condition&)> setUp = {}) {
  return [setUp](Condition& c) {
    // The object's type depends on the template parameter here, which is why GetComponent needs
    // the template keyword.
    c.ActorVisibleManager = c.gameObject()->template GetComponent<ActorVisibleManager>();
    // Runs last, so a test's own settings win; an empty function is skipped, since calling it
    // would throw.
    if (setUp) setUp(c);
  };
}

TEST(ActorVisibilityTest, ManagersWithoutConditions) {
  Fixture f;
  vh::Actor* all = ActorBuilder({.name = "a"}).With<ActorVisibleManager>().Build(f.root);
  vh::Actor* any = ActorBuilder({.name = "b"})
                       .With<ActorVisibleManager>([](ActorVisibleManager& m) { m.Type = ActorVisibleManager::VisibleType::Any; })
                       .Build(f.root);
  // With no conditions, All has none that fails and is true, while Any has none that holds and is
  // false.
  EXPECT_TRUE(all->Show());
  EXPECT_FALSE(any->Show());

  // Without an actor the manager switches its own object.
  engine::GameObject* loose = engine::GameObject::CreateUI("loose", f.root);
  auto* manager = loose->AddComponent<ActorVisibleManager>();
  manager->Type = ActorVisibleManager::VisibleType::Any;
  manager->ActorInitial(nullptr);
  EXPECT_FALSE(loose->activeSelf());
}

TEST(ActorVisibilityTest, DayOnlyActorFollowsTheDayNightEvents) {
  Fixture f;
  vh::Actor* sun = ActorBuilder({.name = "sun"})
                       .With<ActorVisibleManager>()
                       .With<vh::ActorVisibleDayNight>(Managed<vh::ActorVisibleDayNight>([](vh::ActorVisibleDayNight& v) {
                         v.Day = true;
                         v.Night = false;
                       }))
                       .Build(f.root);
  // Both events carry true for day. The start state is not checked; the three events then have to
  // give hidden, shown, hidden, whichever of the two event names brings the value.
  f.hub().ExecuteEvent(GlobalEventName::EventName_DoSwitchDayNight, false);
  EXPECT_FALSE(sun->Show());
  f.hub().ExecuteEvent(GlobalEventName::EventName_InitialDayNight, true);
  EXPECT_TRUE(sun->Show());
  f.hub().ExecuteEvent(GlobalEventName::EventName_DoSwitchDayNight, false);
  EXPECT_FALSE(sun->Show());
}

TEST(ActorVisibilityTest, OnEventConditionsByStyle) {
  struct Case {
    const char* name;
    ActorVisibleOnEvent::ActorVisibleStyle style;
    bool startVisible;
    std::vector<bool> afterEachEvent;
  };
  using Style = ActorVisibleOnEvent::ActorVisibleStyle;
  // Turn starts visible and flips on each event: false, true, false. Invisible and Visible settle
  // after the first event and stay there when it repeats. A style outside the handled ones leaves
  // the start value alone.
  const Case cases[] = {
      {"Turn toggles", Style::Turn, true, {false, true, false}},
      {"Invisible hides", Style::Invisible, true, {false, false, false}},
      {"Visible shows a hidden start", Style::Visible, false, {true, true, true}},
      {"unknown style keeps the state", static_cast<Style>(7), false, {false, false, false}},
  };
  for (const Case& c : cases) {
    Fixture f;
    vh::Actor* target = ActorBuilder({.name = "key"}).Build(f.root);
    vh::Actor* other = ActorBuilder({.name = "other"}).Build(f.root);
    vh::Actor* watcher = ActorBuilder({.name = "watcher", .isKey = false})
                             .With<ActorVisibleManager>()
                             .With<ActorVisibleOnEvent>(Managed<ActorVisibleOnEvent>([&c](ActorVisibleOnEvent& v) {
                               v.EventName = ActorVisibleOnEvent::EventType::ActorEventName_FoundOut;
                               v.TargetActorName = "key";
                               v.CurrentVisible = c.startVisible;
                               v.TouchEventStyle = c.style;
                             }))
                             .Build(f.root);
    // The start value must already have reached the actor before any event is raised.
    EXPECT_EQ(watcher->Show(), c.startVisible) << c.name;
    std::vector<bool> seen;
    for (size_t i = 0; i < c.afterEachEvent.size(); ++i) {
      // Each pass raises three events, and only the last may count. If one of the others counted
      // too, Turn would flip twice per pass and read true after the first instead of false.
      f.hub().ExecuteEvent(GlobalEventName::ActorEventName_FoundOut, other);  // about someone else
      f.hub().ExecuteEvent(GlobalEventName::ActorEventName_ActorClick, target);  // not the watched event
      f.hub().ExecuteEvent(GlobalEventName::ActorEventName_FoundOut, target);
      seen.push_back(watcher->Show());
    }
    EXPECT_EQ(seen, c.afterEachEvent) << c.name;
  }
}

TEST(ActorVisibilityTest, AllNeedsEveryConditionAnyNeedsOne) {
  for (auto type : {ActorVisibleManager::VisibleType::All, ActorVisibleManager::VisibleType::Any}) {
    Fixture f;
    vh::Actor* both = ActorBuilder({.name = "moth"})
                          .With<ActorVisibleManager>([type](ActorVisibleManager& m) { m.Type = type; })
                          .With<vh::ActorVisibleDayNight>(Managed<vh::ActorVisibleDayNight>([](vh::ActorVisibleDayNight& v) {
                            v.Day = false;
                            v.Night = true;
                          }))
                          .With<ActorVisibleOnEvent>(Managed<ActorVisibleOnEvent>([](ActorVisibleOnEvent& v) {
                            // No event about this name is raised, so the condition keeps its
                            // visible start state.
                            v.TargetActorName = "nobody";
                          }))
                          .Build(f.root);
    f.hub().ExecuteEvent(GlobalEventName::EventName_InitialDayNight, true);  // night-only condition now false
    // One condition is now false and the other true, so All gives false and Any gives true.
    EXPECT_EQ(both->Show(), type == ActorVisibleManager::VisibleType::Any);
  }
}

// The base is constructed first, so the game exists before the component types go into the default
// registry. That registry is shared, and the registration is repeated for each icon test.
struct IconFixture : Fixture {
  IconFixture() {
    engine::RegisterUiComponents(engine::Registry::Default());
    vh::RegisterSceneActorComponents(engine::Registry::Default());
  }
};

// Adds a named child. With image false it is a bare container that holds others but has no image
// to offer as a body part.
engine::GameObject* Child(const std::string& name, engine::GameObject* parent, bool image = true) {
  engine::GameObject* child = engine::GameObject::CreateUI(name, parent);
  if (image) child->AddComponent<engine::Image>();
  return child;
}

TEST(ActorIconTest, CopiesTheLastBodyOrSequencesChild) {
  IconFixture f;
  vh::Actor* actor = ActorBuilder({.name = "owl"}).Build(f.root);  // has "Body" with "Body" image inside
  // Added after the builder's "Body" child, so this is the later of the two possible sources and
  // the one to be copied.
  engine::GameObject* sequences = Child("Sequences", actor->gameObject(), false);
  Child("seq_0", sequences);
  Child("Head", sequences);
  // The type decides the names searched for: a prop looks for "seq_0", "seq_1" and so on, a
  // character for names such as "Head".
  actor->ActorType = vh::ActorBase::ActorTypeEnum::Prop;

  vh::ActorIcon* icon = vh::ActorIconUtil::CreateActorIcon(actor, vh::ActorIconUtil::kKeepPivot);
  ASSERT_NE(icon, nullptr);
  engine::GameObject* copy = icon->gameObject();
  // The tests rely on this exact spelling; the last one searches for the same name.
  EXPECT_EQ(copy->name(), "ActonIcon");
  // The icon hangs below its own actor and starts inactive, so it stays unseen until someone
  // switches it on.
  EXPECT_EQ(copy->parent(), actor->gameObject());
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->children().size(), 2u);  // the copy of "Sequences", with its children
  ASSERT_TRUE(icon->BodyPart[0]);
  EXPECT_EQ(icon->BodyPart[0]->gameObject()->name(), "seq_0");
  EXPECT_EQ(icon->BodyPart[0]->gameObject()->parent(), copy);
  EXPECT_FALSE(icon->BodyPart[1]);  // a prop looks for "seq_1", not "Head"
  EXPECT_EQ(copy->transform()->localScale().x, 1.0f);
  auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform());
  ASSERT_NE(rect, nullptr);
  // kKeepPivot leaves the pivot's height at 0.5 instead of writing a value to it.
  EXPECT_EQ(rect->pivot().y, 0.5f);

  icon->Color(engine::Color{1, 0, 0, 1});
  // Pure red has no green, so a zero here shows that the colour reached the part's image.
  EXPECT_EQ(icon->BodyPart[0]->color().g, 0.0f);
}

TEST(ActorIconTest, CharacterPartsByNameAndThePivotOffset) {
  IconFixture f;
  vh::Actor* actor = ActorBuilder({.name = "hero"}).Build(f.root);
  engine::GameObject* body = actor->gameObject()->FindChild("Body");
  // A container without an image, so only its children can fill slots.
  engine::GameObject* arm = Child("Arm", body, false);
  Child("ArmL", arm);
  Child("Head", arm);  // nested in an earlier child: found before the direct one below
  Child("Head", body);

  // A value other than kKeepPivot is written to the pivot's y as it stands.
  vh::ActorIcon* icon = vh::ActorIconUtil::CreateActorIcon(actor, 0.25f);
  ASSERT_NE(icon, nullptr);
  auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform());
  EXPECT_EQ(rect->pivot().y, 0.25f);
  ASSERT_TRUE(icon->BodyPart[1]);
  // The search goes down into "Arm" before it moves on to the next child of "Body", so the nested
  // "Head" wins over the direct one.
  EXPECT_EQ(icon->BodyPart[1]->gameObject()->parent()->name(), "Arm");
  ASSERT_TRUE(icon->BodyPart[2]);
  EXPECT_EQ(icon->BodyPart[2]->gameObject()->name(), "ArmL");
  EXPECT_TRUE(icon->BodyPart[0]);  // the image named "Body" inside the copy
  // A slot whose name is not found stays empty, so users of BodyPart have to check each slot.
  EXPECT_FALSE(icon->BodyPart[5]);
}

TEST(ActorIconTest, NoBodyOrSequencesChildMakesNoIcon) {
  IconFixture f;
  vh::Actor* actor = ActorBuilder({.name = "prop", .sequenceImages = 2}).Build(f.root);
  // Renaming the only usable child leaves nothing to copy from.
  actor->gameObject()->FindChild("Sequences")->SetName("Frames");
  EXPECT_EQ(vh::ActorIconUtil::CreateActorIcon(actor, 0.0f), nullptr);
  // The refusal must also leave no half-made icon below the actor.
  EXPECT_EQ(actor->gameObject()->FindChild("ActonIcon"), nullptr);
}

}  // namespace
