/*
 * Drives small motion components inside a running test game and reads back the transforms or
 * particle values they change. The fixture supplies one game, a log capture and two bare UI
 * objects, target and follower. The usual path is to add a component, give it its source and
 * settings, let it take its starting state, then change the source or pass time and compare with
 * worked-out numbers. The order matters: a source that moves before the component knows it would
 * not count as a change. Tests that loop over cases reuse the same two objects, so they reset them
 * and remove the component each time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/ParticleSystem.h"
#include "platform/anim/ParticleSystemRenderer.h"
#include "platform/math/Quaternion.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "scene/motion/AutoRotation.h"
#include "scene/motion/FollowTarget.h"
#include "scene/motion/FollowTargetPosition.h"
#include "scene/motion/InstanceLocalTf.h"
#include "scene/motion/RotationObject.h"
#include "scene/motion/ScaleParticles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Compares axis by axis, so that a failure names the axis that is off; the tolerance absorbs float
// rounding.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class MotionTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the game exists before the two objects below are
  // created, and it is destroyed after the log capture. The object pointers are plain and own
  // nothing.
  vhtest::TestGame game;
  vhtest::LogCapture log;
  GameObject* target = GameObject::CreateUI("Target");
  GameObject* follower = GameObject::CreateUI("Follower");
};

TEST_F(MotionTest, FollowTargetCopiesTheChangesOfTheChosenParts) {
  struct Case {
    const char* name;
    bool x, y, z, rotation, scale, unscale;
    Vector3 position;
    float angle;
    Vector3 scaleAfter;
  };
  // The target moves by (3, 4, 0), turns 30 degrees about z and scales from 1 to 2 on x and y.
  const Case cases[] = {
      {"x only", true, false, false, false, false, false, {3, 0, 0}, 0, {1, 1, 1}},
      {"all axes and rotation", true, true, true, true, false, false, {3, 4, 0}, 30, {1, 1, 1}},
      {"scale grows by the change", false, false, false, false, true, false, {0, 0, 0}, 0, {2, 2, 1}},
      {"unscale inverts x and y, copies z", false, false, false, false, false, true, {0, 0, 0}, 0, {0.5f, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The target starts at (1, 1, 0) and the follower at the origin on purpose: copying the
    // position would give (4, 5, 0), while adding the change gives the expected (3, 4, 0).
    target->transform()->SetLocalPosition({1, 1, 0});
    target->transform()->SetLocalRotation(engine::Quaternion::identity());
    target->transform()->SetLocalScale({1, 1, 1});
    follower->transform()->SetLocalPosition({0, 0, 0});
    follower->transform()->SetLocalRotation(engine::Quaternion::identity());
    follower->transform()->SetLocalScale({1, 1, 1});
    auto* follow = follower->AddComponent<vh::FollowTarget>();
    follow->FollowPosX = c.x;
    follow->FollowPosY = c.y;
    follow->FollowPosZ = c.z;
    follow->FollowRotation = c.rotation;
    follow->FollowScale = c.scale;
    follow->FollowUnscale = c.unscale;
    follow->SetTarget(target->transform());
    // One frame passes with the target at rest, so that whatever the follower shows later stems
    // from the change made after it.
    game.Step();
    target->transform()->SetLocalPosition({4, 5, 0});
    target->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 30));
    target->transform()->SetLocalScale({2, 2, 1});
    game.Step();
    ExpectNear(follower->transform()->localPosition(), c.position);
    EXPECT_NEAR(follower->transform()->localRotation().EulerZ(), c.angle, 1e-3f);
    ExpectNear(follower->transform()->localScale(), c.scaleAfter);
    game.Step();  // nothing changed since: nothing moves again
    ExpectNear(follower->transform()->localPosition(), c.position);
    ExpectNear(follower->transform()->localScale(), c.scaleAfter);
    // Removed at once, or the component of this case would go on moving the follower in the next
    // one.
    engine::DestroyImmediate(follow);
  }
}

// The message must be there as soon as SetTarget returns, because no frame is stepped. The
// follower is put under a parent to show that the path is logged and not just the name.
TEST_F(MotionTest, FollowTargetWithBothScaleFlagsSaysSoWithTheObjectsPath) {
  GameObject* parent = GameObject::CreateUI("Parent");
  follower->SetParent(parent);
  auto* follow = follower->AddComponent<vh::FollowTarget>();
  follow->FollowScale = true;
  follow->FollowUnscale = true;
  follow->SetTarget(target->transform());
  EXPECT_TRUE(log.Contains("Both FollowScale and FollowUnscale is true on node:Parent/Follower"));
}

// The target moves by (8, -4), half of which is (4, -2), so the follower goes from (10, 10) to
// (14, 8). The result has to be the same for the three types.
TEST_F(MotionTest, FollowTargetPositionMovesByTheRateInEachSpace) {
  using Type = vh::FollowTargetPosition::FollowType;
  for (Type type : {Type::World, Type::Local, Type::LocalRect}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto* targetRect = static_cast<engine::RectTransform*>(target->transform());
    auto* selfRect = static_cast<engine::RectTransform*>(follower->transform());
    targetRect->SetAnchoredPosition({0, 0});
    selfRect->SetAnchoredPosition({10, 10});
    auto* follow = follower->AddComponent<vh::FollowTargetPosition>();
    follow->Type = type;
    follow->Target = target->transform();
    follow->MoveRate = 0.5f;
    // Called after the type, target and rate are set and while the target still stands at (0, 0);
    // the move that follows is what the rate applies to.
    follow->Initial();
    targetRect->SetAnchoredPosition({8, -4});
    game.Step();
    EXPECT_EQ(selfRect->anchoredPosition(), (Vector2{14, 8}));
    engine::DestroyImmediate(follow);
  }
}

TEST_F(MotionTest, ScaleParticlesKeepsItsSquareRootOfThreeFactor) {
  GameObject* effect = GameObject::CreateUI("Effect");
  // Kept inactive while it is put together, so that ScaleParticles wakes with its children and its
  // ScaleSize in place.
  effect->SetActive(false);
  auto* sparks = GameObject::CreateUI("Sparks", effect)->AddComponent<engine::ParticleSystem>();
  sparks->startSize = 2.0f;
  auto* trail = GameObject::CreateUI("Trail", effect)->AddComponent<engine::ParticleSystem>();
  trail->startSize = 1.0f;
  auto* renderer = trail->gameObject()->AddComponent<engine::ParticleSystemRenderer>();
  renderer->lengthScale = 2.0f;
  renderer->velocityScale = 0.5f;
  auto* scale = effect->AddComponent<vh::ScaleParticles>();
  scale->ScaleSize = 1.0f;
  effect->SetActive(true);
  game.Step();
  const float root3 = std::sqrt(3.0f);
  // The order is the two start sizes first, sparks then trail, followed by the length and velocity
  // scale of the trail's renderer. These are the values before scaling, so 2 here stands beside
  // about 3.46 in the live system.
  EXPECT_EQ(scale->initialSizes, (std::vector<float>{2.0f, 1.0f, 2.0f, 0.5f}));
  EXPECT_NEAR(sparks->startSize, 2.0f * root3, 1e-5f);
  EXPECT_NEAR(trail->startSize, root3, 1e-5f);
  EXPECT_NEAR(renderer->lengthScale, 2.0f * root3, 1e-5f);
  EXPECT_NEAR(renderer->velocityScale, 0.5f * root3, 1e-5f);
  // The factor goes into the particle values alone; the object's own scale stays at 1.
  ExpectNear(effect->transform()->localScale(), {1, 1, 1});
}

TEST_F(MotionTest, RotationObjectTurnsATenthOfADegreePerPixelAgainstTheDrag) {
  auto* rotation = follower->AddComponent<vh::RotationObject>();
  rotation->mRotationObject = target;
  // A purely vertical drag leaves the angle at 0; only the horizontal part counts, and 100 to the
  // right gives 100 * -0.1 = -10 degrees.
  rotation->OnDrag({0, 50});
  EXPECT_NEAR(target->transform()->localRotation().EulerZ(), 0.0f, 1e-4f);
  rotation->OnDrag({100, 0});
  EXPECT_NEAR(target->transform()->localRotation().EulerZ(), -10.0f, 1e-3f);
}

TEST_F(MotionTest, AutoRotationTurnsAfterEachRandomWaitAndNeedsAnOrderedRange) {
  auto* turning = target->AddComponent<vh::AutoRotation>();
  turning->Initial(2, 1, 15);  // low above high: nothing starts
  // Longer than either bound, so a turn would have shown if the reversed range had been accepted
  // or swapped.
  game.StepSeconds(3);
  EXPECT_NEAR(target->transform()->localRotation().EulerZ(), 0.0f, 1e-4f);
  auto* steady = follower->AddComponent<vh::AutoRotation>();
  // Equal bounds make the random wait exactly 1 s. The checks then fall at 0.9 s (no turn), 1.1 s
  // (one turn, 15 degrees) and 2.1 s (two turns, 30 degrees).
  steady->Initial(1, 1, 15);
  game.StepSeconds(0.9);
  EXPECT_NEAR(follower->transform()->localRotation().EulerZ(), 0.0f, 1e-4f);
  game.StepSeconds(0.2);
  EXPECT_NEAR(follower->transform()->localRotation().EulerZ(), 15.0f, 1e-3f);
  game.StepSeconds(1.0);
  EXPECT_NEAR(follower->transform()->localRotation().EulerZ(), 30.0f, 1e-3f);
}

TEST_F(MotionTest, InstanceLocalTfTurnsEveryCopyNamedLikeItsSource) {
  GameObject* root = GameObject::CreateUI("Wheels");
  GameObject* source = GameObject::CreateUI("Wheel", root);
  GameObject* a = GameObject::CreateUI("Wheel", GameObject::CreateUI("Left", root));
  // Nested inside another match, so the search must go on below an object it has already taken.
  // The source itself has the same name and must be left out, which is why two entries are
  // expected and not three.
  GameObject* b = GameObject::CreateUI("Wheel", a);
  GameObject::CreateUI("Spoke", root);
  auto* instance = root->AddComponent<vh::InstanceLocalTf>();
  instance->Src = source->transform();
  instance->RefreshDestArray();
  ASSERT_EQ(instance->Dest.size(), 2u);
  EXPECT_EQ(instance->Dest[0].get(), a->transform());
  EXPECT_EQ(instance->Dest[1].get(), b->transform());
  source->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 45));
  game.Step();
  // Both copies get the source's local rotation. The inner one sits under the outer one, so its
  // angle in the world adds up to 90 degrees while its local angle is 45.
  EXPECT_NEAR(a->transform()->localRotation().EulerZ(), 45.0f, 1e-3f);
  EXPECT_NEAR(b->transform()->localRotation().EulerZ(), 45.0f, 1e-3f);
}

}  // namespace
