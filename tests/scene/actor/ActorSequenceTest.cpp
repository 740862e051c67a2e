/*
 * Checks which of an actor's images is visible, read from the alpha of each part's canvas group.
 * The first two tests tap props built by ActorBuilder under a scene root and follow the image
 * after each tap for the different sequence types. The last one assembles an actor by hand and
 * calls ShowSequenceAt and ShowAssignPart directly, because their indices run over different
 * lists. A TestGame is made before the objects in each case.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "scene/actor/Actor.h"
#include "tests/support/TestGame.h"
#include "tests/support/scene/ActorBuilder.h"
#include "tests/support/scene/StubScene.h"

namespace {

using Seq = vh::ActorBase::SequenceTypeEnum;

// The one image at alpha 1, or -1 when none or several are.
int ShownImage(const vh::Actor& actor) {
  // Only an alpha of exactly 1 counts, so a half-faded image is not shown. Every valid part must
  // have a canvas group, as the result of GetComponent is used unchecked.
  int shown = -1;
  for (int i = 0; i < actor.ValidBodyPartCount; ++i) {
    auto* group = actor.BodyPart[static_cast<size_t>(i)]->gameObject()->GetComponent<engine::CanvasGroup>();
    if (group->alpha() == 1.0f) {
      if (shown != -1) return -1;
      shown = i;
    }
  }
  return shown;
}

TEST(ActorSequenceTest, PropsStepThroughThreeImagesOnEachTap) {
  struct Case {
    const char* name;
    Seq type;
    std::vector<int> shown;
  };
  // The lists hold the image after each tap. Stepping starts from index 0, so the first tap shows
  // image 1. PingPong then goes to 2, turns back through 1 to 0 and climbs again, without showing
  // an end image twice in a row.
  const Case cases[] = {
      {"Once stops at the last", Seq::Once, {1, 2, 2, 2}},
      {"Loop starts over", Seq::Loop, {1, 2, 0, 1}},
      {"PingPong bounces at both ends", Seq::PingPong, {1, 2, 1, 0, 1, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    vhtest::TestGame game;
    engine::GameObject* root = engine::GameObject::CreateUI("Scene");
    root->AddComponent<vhtest::StubScene>();
    vh::Actor* prop = vhtest::ActorBuilder({.name = "clock", .isKey = false, .sequenceImages = 3, .sequenceType = c.type})
                          .Build(root);
    std::vector<int> shown;
    // No game time is stepped between the taps, so the sequence must advance without waiting for a
    // cool-down.
    for (size_t i = 0; i < c.shown.size(); ++i) {
      vhtest::Tap(prop);
      shown.push_back(ShownImage(*prop));
    }
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

TEST(ActorSequenceTest, RandomAndNoneKeepTheStepIndex) {
  vhtest::TestGame game;
  engine::GameObject* root = engine::GameObject::CreateUI("Scene");
  root->AddComponent<vhtest::StubScene>();
  vh::Actor* random = vhtest::ActorBuilder({.name = "dice", .sequenceImages = 3, .sequenceType = Seq::Random}).Build(root);
  // The choice is random, so the test can't name the image; it only asks that exactly one is lit
  // after each tap and that the step index stays at 0.
  for (int i = 0; i < 6; ++i) {
    vhtest::Tap(random);
    EXPECT_NE(ShownImage(*random), -1);
    EXPECT_EQ(random->sequenceIndex(), 0);
  }
  vh::Actor* still = vhtest::ActorBuilder({.name = "vase", .sequenceImages = 3, .sequenceType = Seq::None}).Build(root);
  vhtest::Tap(still);
  EXPECT_EQ(ShownImage(*still), -1);  // untouched: all three at their start alpha
}

// A character whose head has no canvas group: the full list keeps a hole at 1, the existing
// list closes it, so the two operations count parts differently.
TEST(ActorSequenceTest, ShowSequenceAtCountsAllPartsShowAssignPartOnlyExistingGroups) {
  vhtest::TestGame game;
  engine::GameObject* object = engine::GameObject::CreateUI("Hero");
  // Kept inactive until the parts are in place; the group lists are checked right after activation
  // and must reflect the filled BodyPart array.
  object->SetActive(false);
  std::array<engine::Ref<engine::Image>, 6> parts{};
  std::vector<engine::CanvasGroup*> groups;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* part = engine::GameObject::CreateUI("part" + std::to_string(i), object);
    parts[static_cast<size_t>(i)] = part->AddComponent<engine::Image>();
    // The null for part 1 keeps groups indexed by part number.
    groups.push_back(i == 1 ? nullptr : part->AddComponent<engine::CanvasGroup>());
  }
  auto* actor = object->AddComponent<vh::Actor>();
  actor->BodyPart = parts;
  actor->ValidBodyPartCount = 3;
  object->SetActive(true);
  // The full list is group 0, a hole, group 2; the existing list is group 0, group 2.
  ASSERT_EQ(actor->BodyAllPartGroup.size(), 3u);
  ASSERT_EQ(actor->BodyPartGroup.size(), 2u);

  // Index 2 counts the hole, so it means part 2. In the existing list the same group has index 1.
  EXPECT_TRUE(actor->ShowSequenceAt(2));
  EXPECT_EQ(groups[0]->alpha(), 0.0f);
  EXPECT_EQ(groups[2]->alpha(), 1.0f);

  actor->ShowAssignPart(1);  // the second existing group: part 2's
  EXPECT_EQ(groups[0]->alpha(), 0.0f);
  EXPECT_EQ(groups[2]->alpha(), 1.0f);
  // Existing groups 0 and 1 are parts 0 and 2, so both are lit together.
  actor->ShowAssignPart(0, 1);
  EXPECT_EQ(groups[0]->alpha(), 1.0f);
  EXPECT_EQ(groups[2]->alpha(), 1.0f);

  // With three parts the valid indices are 0 to 2; one step outside either end is refused.
  EXPECT_FALSE(actor->ShowSequenceAt(-1));
  EXPECT_FALSE(actor->ShowSequenceAt(3));
  // An index in range is refused too once its part slot is empty.
  actor->BodyPart[0] = nullptr;
  EXPECT_FALSE(actor->ShowSequenceAt(0));
}

}  // namespace
