/*
 * Checks the timing and lifetime of software animation steps. The tests start steps on one object,
 * advance the runtime by fixed frames through Trace and compare the recorded x positions, while
 * Count supplies a callback that tallies its calls. With frames of 0.25 s and moves of 1 s, a
 * linear move of 100 gains 25 a frame.
 */
#include "game/shell/tweens/software_animation.h"

#include "game/ui/animation/sa_curve.h"
#include "support/engine_test.h"

namespace game::shell {
namespace {

using namespace SoftwareAnimationExtension;

class SoftwareAnimationTest : public support::EngineTest, public Object {
 protected:
  Action Count() {
    return {this, [this] { ++calls; }};
  }
  // The object's x after each of that many frames.
  std::vector<float> Trace(int frames, double seconds = 0.25) {
    std::vector<float> places;
    for (int i = 0; i < frames; ++i) {
      runtime.Step(seconds);
      places.push_back(object->LocalPosition().x);
    }
    return places;
  }

  Ref<SceneObject> object = SceneObject::Create("Item");
  int calls = 0;
};

TEST_F(SoftwareAnimationTest, ShowsTheClockOfTheFrameBeforeAndEndsOnTheTarget) {
  SAMoveLocal(object, {100, 0}, 1)->SetOnComplete(Count());
  // Each frame draws the time reached before it: 0, 0.25, 0.5. The fourth frame completes the
  // second and goes straight to the target, so 75 is not shown.
  EXPECT_THAT(Trace(5), testing::ElementsAre(0, 25, 50, 100, 100));
  EXPECT_EQ(calls, 1);
}

TEST_F(SoftwareAnimationTest, TakesItsStartValueWhenTheDelayRunsOut) {
  SAMoveLocal(object, {100, 0}, 1)->SetDelay(0.3f)->SetOnStart(Count());
  Trace(1);
  EXPECT_EQ(calls, 0);
  // Moved during the delay, which still has 0.05 s to run. The step must start from 20, and its
  // clock starts at zero in that frame without the surplus: 20 + 80 * 0.25 = 40 comes next.
  object->SetLocalPosition({20, 0});
  EXPECT_THAT(Trace(2), testing::ElementsAre(20, 40));
  EXPECT_EQ(calls, 1);
}

TEST_F(SoftwareAnimationTest, AStepStartedByACompletionMovesInTheSameFrame) {
  // Both steps last no time, so a single frame has to finish the first, run its completion and
  // finish the second. The angle of -90 reads back as 270.
  SALocalScale(object, kOne * 2, 0)->SetOnComplete({this, [this] { SARotateEulerAnglesZ(object, -90, 0); }});
  Step();
  EXPECT_EQ(object->LocalScale(), kOne * 2);
  EXPECT_EQ(object->WorldAngle(), 270);
}

TEST_F(SoftwareAnimationTest, ACancelIsFinalAndCompletesAtMostOnce) {
  const auto step = SAMoveLocal(object, {100, 0}, 1)->SetOnComplete(Count());
  Trace(2);
  SoftwareAnimation::CancelAnimation(step, true);
  // The first cancel runs the completion but leaves the object at 25 rather than moving it to the
  // target; the second must do nothing.
  SoftwareAnimation::CancelAnimation(step, true);
  EXPECT_THAT(Trace(4), testing::Each(25));
  EXPECT_EQ(calls, 1);
}

TEST_F(SoftwareAnimationTest, AStepGoesSilentlyWithItsObject) {
  // Held weakly, so the test does not itself keep the step alive. The update destroys the object
  // in the very frame in which the step would complete, and the completion must then be dropped.
  const std::weak_ptr step =
      SAMoveLocal(object, kOne, 0)->SetOnComplete(Count())->SetOnUpdate({this, [this] { DestroyImmediate(object); }});
  Step(2);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(step.expired());
  EXPECT_EQ(SAMoveLocal(object, kOne, 1), nullptr);
}

TEST_F(SoftwareAnimationTest, ACurveMayOvershootAndAMissingOneIsReported) {
  const auto step = SAMoveLocal(object, {100, 0}, 1)->SetCurve("ScaleItem")->SetCurve("");
  // The third frame draws time 0.5, where a linear move would be at 50.
  EXPECT_GT(Trace(3).back(), 105);
  // Stopped first, or two steps would move the same object.
  SoftwareAnimation::CancelAnimation(step);

  object->SetLocalPosition(kZero);
  SAMoveLocal(object, {100, 0}, 1)->SetCurve("ScaleItem")->SetCurve("Wobble");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("[SoftwareAnimation] curve \"Wobble\" not found"));
  // An unknown name does not keep the curve set before it: the move is linear again, at 50.
  EXPECT_EQ(Trace(3).back(), 50);
}

TEST_F(SoftwareAnimationTest, EveryCurveRunsFromNothingToTheWhole) {
  const auto curves = Assets::LoadAll<ui::SACurve>("SoftwareAnimation/Curves");
  // Without this, an empty folder would let the loop pass unchecked.
  ASSERT_FALSE(curves.empty());
  for (const auto& curve : curves) {
    EXPECT_EQ(curve->Evaluate(0), 0) << curve->AssetName();
    EXPECT_EQ(curve->Evaluate(1), 1) << curve->AssetName();
  }
}

}  // namespace
}  // namespace game::shell
