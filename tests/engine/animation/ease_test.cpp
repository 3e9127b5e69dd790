/*
 * Checks easing curves against known values and at their ends, then the keyed `Curve`: its shape
 * between keys, its flat ends and the text it refuses.
 */
#include "engine/animation/ease.h"

#include <gtest/gtest.h>

#include "engine/animation/curve.h"

namespace engine {
namespace {

TEST(EaseTest, MatchesTheStandardCurves) {
  const struct {
    Ease ease;
    float progress;
    float share;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::Step, 0.99f, 0},
      {Ease::InOutSine, 0.25f, 0.14645f},  {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},       {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::OutExpo, 0.1f, 0.5f},         {Ease::OutCirc, 0.5f, 0.86603f},
      {Ease::InBack, 0.5f, -0.0877f},      {Ease::OutBack, 0.5f, 1.0877f},
      {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::OutBounce, 0.5f, 0.76563f},
  };
  for (const auto& [ease, progress, share] : cases)
    EXPECT_NEAR(ApplyEase(ease, progress), share, 1e-4) << EnumName(ease);
}

TEST(EaseTest, NoCurveJumpsAtItsEnds) {
  for (const Ease ease : EnumValues<Ease>()) {
    // Step is still 0 just before the end, so it would fail the check near 1.
    if (ease == Ease::Step) continue;
    EXPECT_NEAR(ApplyEase(ease, 1e-5f), 0, 0.01) << EnumName(ease);
    EXPECT_NEAR(ApplyEase(ease, 1 - 1e-5f), 1, 0.01) << EnumName(ease);
  }
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershootAndIsFlatOutside) {
  const Curve curve = Curve::Parse("0 0, 0.1 1, 0.9 1.1, 1 0.5").value();
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 0.5f);
  // The highest key is 1.1; the extra 0.00001 allows for rounding.
  for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 1.10001f);
}

TEST(CurveTest, FollowsGivenSlopes) {
  EXPECT_FLOAT_EQ(Curve::Parse("0 0 0, 2 4 4")->Evaluate(1), 1);  // the parabola t * t
  // Without slopes, two keys give a straight line: 4 / 2 * 0.5 = 1.
  EXPECT_FLOAT_EQ(Curve::Parse("0 0, 2 4")->Evaluate(0.5f), 1);
}

TEST(CurveTest, RefusesMalformedText) {
  // In order: no key, a time without a value, a trailing comma, a non-number, a fourth number, two
  // keys at one time.
  for (const char* text : {"", "0", "0 0,", "0 x", "0 0 0 0", "1 0, 1 1"}) EXPECT_FALSE(Curve::Parse(text)) << text;
}

}  // namespace
}  // namespace engine
