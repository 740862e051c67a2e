/*
 * Plays four timed scene variants in a test fixture and checks what a tap or a paid hint does to
 * the node tree, the scene record and the events on the scene's hub. A round is started first, the
 * logic is tuned, recorders are attached, and then the start phase is passed before the input.
 * Game time is stepped by hand, so effects that take several frames are observed in the middle and
 * again after they end. The emoji tests cover grouped finds, the decrease test a layer switch, and
 * the last two where a found actor sits during its effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "modes/timed/SceneDecreaseLogic.h"
#include "modes/timed/SceneTimeEmojiLogic.h"
#include "modes/timed/SceneTimeGreatWallLogic.h"
#include "modes/timed/SceneTimePuzzleLogic.h"
#include "scene/data/SceneData.h"
#include "scene/motion/FollowTargetPosition.h"
#include "tests/modes/timed/TimedFixture.h"
#include "tests/support/scene/HubRecorder.h"

namespace {

using timedtest::TimedFixture;

// Looks at direct children only. The "(Clone)" form is accepted because instantiated objects carry
// that suffix, while objects built by hand have the plain name.
int Children(engine::GameObject* node, const std::string& name) {
  int count = 0;
  for (int i = 0; i < node->transform()->childCount(); ++i) {
    engine::GameObject* child = node->transform()->GetChild(i)->gameObject();
    count += child->name() == name || child->name() == name + "(Clone)" ? 1 : 0;
  }
  return count;
}

TEST(EmojiTest, GroupsCountWhenTheirMembersMatchAndBreakOtherwise) {
  struct Case {
    int groupNum;
    std::vector<std::string> taps;
    int counted;
    int foundMarks;
    int fingers;
  };
  // The decoy is not a key actor. With a group of 2, "A" and "A(Clone)" match and both count,
  // whereas "A" then "B" breaks the group and leaves neither a count nor a mark. A lone "A" stays
  // pending and shows one finger. With a group of 1 every tap completes its own group, so "A" and
  // "B" count 2 although they differ.
  const std::vector<Case> cases{
      {2, {"A", "A(Clone)"}, 2, 2, 0},
      {2, {"A", "B"}, 0, 0, 0},
      {2, {"A", "decoy"}, 0, 0, 0},
      {2, {"A"}, 0, 0, 1},
      {1, {"A", "B"}, 2, 2, 0},
  };
  for (const Case& c : cases) {
    TimedFixture f;
    auto* logic = f.PlayTimed<vh::SceneTimeEmojiLogic>({.mission = "2", .totalStar = "3"}, 60,
                                                       {.keyActors = {"A", "A(Clone)", "B"}, .otherActors = {"decoy"}});
    logic->GroupNum = c.groupNum;
    // The recorder has to exist before the taps, since it can only hold events sent after it was
    // attached.
    vhtest::HubRecorder found(f.played->EventHandler(), {vh::GlobalEventName::ActorEventName_FoundOut});
    f.PastStart();
    for (const std::string& name : c.taps) {
      vhtest::Tap(f.ActorNamed(name));
      f.scene.game.StepSeconds(0.2);
    }
    vh::SceneData* data = f.scene.Record(*f.row);
    EXPECT_EQ(data->GetFoundKeyCount(), c.counted) << c.taps.back();
    engine::GameObject* selected = f.played->SelectedActorsNode.get();
    EXPECT_EQ(Children(selected, "FoundMark"), c.foundMarks);
    EXPECT_EQ(Children(selected, "NewbieFiger"), c.fingers);
    EXPECT_EQ(static_cast<int>(found.lines.size()), c.counted) << "one found effect per counted actor";
    // The fingers column serves twice: just the lone tap leaves an actor waiting, and that waiting
    // actor is the one with a finger.
    EXPECT_EQ(logic->PendingCount(), c.fingers);
  }
}

TEST(EmojiTest, TheMissionCountsPairsAndItsStepRunsOnce) {
  TimedFixture f;
  auto* logic = f.PlayTimed<vh::SceneTimeEmojiLogic>({.mission = "1", .totalStar = "3"}, 60, {.keyActors = {"A", "B", "C"}});
  // A group of 1 makes each tap a find by itself, so the test can place the finds one at a time
  // around the pair boundary.
  logic->GroupNum = 1;
  vhtest::HubRecorder done(f.played->EventHandler(), {vh::GlobalEventName::ActorEventName_FoundOutAndMissionCompleted});
  f.PastStart();
  vhtest::Tap(f.ActorNamed("A"));
  f.scene.game.Step();
  EXPECT_FALSE(logic->DisableButton()) << "one find is half a pair";
  vhtest::Tap(f.ActorNamed("B"));
  f.scene.game.Step();
  EXPECT_TRUE(logic->DisableButton());
  // The third find comes after the mission was met. Pairs are finds divided by two, rounded down,
  // so 1 find gives 0 pairs and 2 or 3 finds give 1. The completed event must therefore not be
  // sent a second time.
  vhtest::Tap(f.ActorNamed("C"));
  f.scene.game.StepSeconds(0.5);
  EXPECT_EQ(f.scene.Record(*f.row)->success, 1u);
  EXPECT_EQ(done.lines.size(), 1u) << "finds 2 and 3 both make one pair";
  EXPECT_EQ(f.scene.follow->Count("moon:1:0"), 0) << "no moon report per find";
}

TEST(DecreaseTest, OnePaidHintTakesTheNextLayerAndLaterTapsDoNothing) {
  TimedFixture f;
  auto* logic = f.PlayTimed<vh::SceneDecreaseLogic>();
  // The two layers are added once the round exists. Index 0 is the layer taken away by the first
  // decrease and index 1 the one that must remain.
  for (const char* name : {"Front", "Back"})
    f.played->LogicBackgroundNodes.emplace_back(engine::GameObject::CreateUI(name, f.played->gameObject()));
  EXPECT_TRUE(f.window->DecreaseImage->activeSelf()) << "the decrease tip";
  EXPECT_FALSE(f.window->HintImage->activeSelf());
  f.PastStart();
  // Two hints are stored so that the second tap cannot fail for lack of hints; it is ignored
  // because the first one was already paid.
  f.SetStoredHints(2);
  f.HintTap();
  f.HintTap();
  EXPECT_EQ(f.window->UsedHint(), 1) << "taps after the payment are not taken";
  EXPECT_EQ(f.scene.player.hintFindout, 1);
  EXPECT_EQ(f.scene.follow->Count("usehint:1"), 1);
  engine::GameObject* gloves = f.window->gameObject()->FindChild("ThanosGloves(Clone)");
  if (!gloves) gloves = f.window->gameObject()->FindChild("ThanosGloves");
  ASSERT_NE(gloves, nullptr);
  EXPECT_TRUE(f.window->ShowHintButton());
  // The test sends by hand the messages the effect object answers to. OnDecrease switches the
  // layer and takes the hint button away, and OnFinished ends the effect, so their order matters.
  gloves->SendMessage("OnDecrease");
  EXPECT_FALSE(f.played->LogicBackgroundNodes[0]->activeSelf());
  EXPECT_TRUE(f.played->LogicBackgroundNodes[1]->activeSelf());
  EXPECT_FALSE(f.window->ShowHintButton());
  EXPECT_EQ(logic->CurrentLevel(), 1);
  // The raw pointer cannot tell that its object is gone, but the Ref turns false on destruction.
  // It must be taken while the object still lives.
  engine::Ref<engine::GameObject> alive(gloves);
  gloves->SendMessage("OnFinished");
  f.scene.game.Step();
  EXPECT_FALSE(alive);
  EXPECT_EQ(logic->GetMoonLevel(), 3);
}

TEST(GreatWallTest, TheActorFollowsItsLayerDuringTheEffectAndReturnsToItsPlace) {
  TimedFixture f;
  f.PlayTimed<vh::SceneTimeGreatWallLogic>({.mission = "3"});
  f.PastStart();
  vh::Actor* actor = f.ActorNamed("key_b");
  engine::GameObject* layer = f.played->ActorsNode.get();
  // Place and position are noted before the tap, because the tap moves the actor under another
  // parent.
  const int sibling = actor->transform()->GetSiblingIndex();
  const engine::Vector3 local = actor->transform()->localPosition();
  vhtest::HubRecorder found(f.played->EventHandler(), {vh::GlobalEventName::ActorEventName_FoundOut});
  vhtest::Tap(actor);
  EXPECT_EQ(actor->transform()->parent(), f.played->SelectedActorsNode->transform());
  auto* follow = actor->GetComponent<vh::FollowTargetPosition>();
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(follow->Type, vh::FollowTargetPosition::FollowType::World);
  // The layer is shifted by 100 in the middle of the effect. An actor that stood still would
  // return to its layer with a local x off by that shift; one that follows in world space gets its
  // old local x back.
  engine::Vector3 moved = layer->transform()->localPosition();
  moved.x += 100.0f;
  layer->transform()->SetLocalPosition(moved);
  f.scene.game.StepFrames(3);
  EXPECT_EQ(actor->transform()->parent(), layer->transform());
  EXPECT_EQ(actor->transform()->GetSiblingIndex(), sibling);
  EXPECT_NEAR(actor->transform()->localPosition().x, local.x, 1e-3) << "it kept moving with its layer";
  EXPECT_EQ(actor->GetComponent<vh::FollowTargetPosition>(), nullptr);
  EXPECT_EQ(found.lines, std::vector<std::string>{"ActorEventName_FoundOut:key_b"});
}

TEST(PuzzleTest, TheEffectSitsBesideTheActorUnderTheFrontNode) {
  TimedFixture f;
  f.PlayTimed<vh::SceneTimePuzzleLogic>({.mission = "3"});
  f.PastStart();
  vh::Actor* actor = f.ActorNamed("key_a");
  vhtest::HubRecorder found(f.played->EventHandler(), {vh::GlobalEventName::ActorEventName_FoundOut});
  vhtest::Tap(actor);
  engine::Transform* front = f.played->SelectedActorsNode->transform();
  ASSERT_EQ(actor->transform()->parent(), front);
  // At least the effect and the actor must be there before child 0 is read as the effect.
  ASSERT_GE(front->childCount(), 2);
  // The effect comes before the actor in sibling order, so in a UI tree the actor is drawn over
  // it. Both share one parent, which is why their local x values can be compared directly.
  engine::Transform* effect = front->GetChild(0);
  EXPECT_NE(effect, actor->transform());
  EXPECT_NEAR(effect->localPosition().x, actor->transform()->localPosition().x, 1e-3);
  f.scene.game.StepFrames(3);
  EXPECT_EQ(actor->transform()->parent(), f.played->ActorsNode->transform());
  EXPECT_EQ(found.lines, std::vector<std::string>{"ActorEventName_FoundOut:key_a"});
}

}  // namespace
