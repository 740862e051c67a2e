/*
 * Checks how a BezierPath turns a fraction into a point, tangent and rotation. The fixture places
 * the path's object at x = 10, so a result left in local space would fail each position check. Its
 * default path is a one-segment arch, and tests that need straight lines or too few points replace
 * the points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/tween/BezierPath.h"
#include "tests/support/TestGame.h"

namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class BezierPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* go = engine::GameObject::Create("path");
    go->transform()->SetPosition({10, 0, 0});
    path = go->AddComponent<engine::BezierPath>();
    // An arch from (0,0) to (1,0) with both handles pointing up.
    path->points = {{{0, 0, 0}, {}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}, {}}};
  }
  vhtest::TestGame game;
  engine::BezierPath* path = nullptr;
};

TEST_F(BezierPathTest, PointsAtStartMiddleAndEndAreInWorldSpace) {
  struct Case {
    float fraction;
    Vector3 point;
  };
  // Handles are offsets from their own point, so the control points are (0,0), (0,1), (1,1) and
  // (1,0). At 0.5 the height is 0.375 + 0.375 = 0.75. Fraction 1 stays at the end and does not
  // wrap to the start.
  for (const Case& c : {Case{0.0f, {10, 0, 0}}, Case{0.5f, {10.5f, 0.75f, 0}}, Case{1.0f, {11, 0, 0}}}) {
    SCOPED_TRACE(c.fraction);
    ExpectNear(path->GetPoint(c.fraction), c.point);
  }
}

TEST_F(BezierPathTest, FractionsPastTheEndWrapAround) {
  ExpectNear(path->GetPoint(1.25f), path->GetPoint(0.25f));
  ExpectNear(path->GetPoint(-0.75f), path->GetPoint(0.25f));
}

TEST_F(BezierPathTest, RotationFollowsTheTangent) {
  // The tangent points up at the start, right at the top of the arch and down at the end, hence
  // 90, 0 and -90 degrees.
  EXPECT_NEAR(path->GetRotation(0.0f).EulerZ(), 90.0f, 1e-3f);
  EXPECT_NEAR(path->GetRotation(0.5f).EulerZ(), 0.0f, 1e-3f);
  EXPECT_NEAR(path->GetRotation(1.0f).EulerZ(), -90.0f, 1e-3f);
}

TEST_F(BezierPathTest, LoopAddsAClosingSegmentAndSharesTheFraction) {
  path->points = {{{0, 0, 0}, {}, {}}, {{2, 0, 0}, {}, {}}};
  EXPECT_EQ(path->segmentCount(), 1);
  path->loop = true;
  EXPECT_EQ(path->segmentCount(), 2);
  // Two segments take half of the fraction each: 0.5 is the second point, and 0.75 is halfway
  // along the closing segment.
  ExpectNear(path->GetPoint(0.5f), {12, 0, 0});
  ExpectNear(path->GetPoint(1.0f), {10, 0, 0});  // back at the first point
  ExpectNear(path->GetPoint(0.75f), {11, 0, 0});
}

TEST_F(BezierPathTest, TooFewPointsGiveTheFirstPointOrTheObject) {
  path->points = {{{3, 4, 0}, {}, {}}};
  ExpectNear(path->GetPoint(0.5f), {13, 4, 0});
  EXPECT_EQ(path->GetTangent(0.5f), Vector3::zero());
  path->points.clear();
  ExpectNear(path->GetPoint(0.5f), {10, 0, 0});
}

}  // namespace
