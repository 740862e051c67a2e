/*
 * Checks that a curve interpolates between its keys, holds the end values outside them, evaluates
 * to 0 without keys and keeps keys sorted by time.
 */
#include <gtest/gtest.h>

#include "platform/tween/AnimationCurve.h"

namespace {

TEST(AnimationCurveTest, HermiteSegmentsAndHeldEnds) {
  engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 2, 4);
  engine::AnimationCurve smooth = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  struct Case {
    const engine::AnimationCurve* curve;
    float time;
    float value;
  };
  // The eased curve follows 3t^2 - 2t^3, so 0.25 gives 0.1875 - 0.03125 = 0.15625.
  for (const Case& c : {Case{&linear, 1.0f, 2.0f}, Case{&linear, -1.0f, 0.0f}, Case{&linear, 3.0f, 4.0f},
                        Case{&smooth, 0.5f, 0.5f}, Case{&smooth, 0.25f, 0.15625f}}) {
    SCOPED_TRACE(c.time);
    EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f);
  }
  EXPECT_FLOAT_EQ(engine::AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
  engine::AnimationCurve curve;
  curve.AddKey({1, 10, 0, 0});
  // AddKey returns the index where the key landed: time 0 goes before 1, then 0.5 between them.
  EXPECT_EQ(curve.AddKey({0, 0, 0, 0}), 0);
  EXPECT_EQ(curve.AddKey({0.5f, 5, 0, 0}), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
}

}  // namespace
