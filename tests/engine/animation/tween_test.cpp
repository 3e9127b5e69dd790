/*
 * Steps tweens by frames of a sixtieth of a second and checks values, callbacks and lifetimes. The
 * fixture is itself an `Object`, so `Count` can name it as the callback's owner, and `calls` shows
 * how often such callbacks ran. A `Tween` converts to false once it has ended or lost its target.
 */
#include "engine/animation/tween.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public support::EngineTest, public Object {
 protected:
  Action Count() {
    return {this, [this] { ++calls; }};
  }
  float X() const { return object->LocalPosition().x; }

  Ref<SceneObject> object = SceneObject::Create("Mover");
  int calls = 0;
};

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndArrivesExactlyOnTime) {
  const Tween tween = Tween::MoveLocalX(object, 0.3f, 0.5f).Delay(0.5f).OnStart(Count());
  Step(29);
  EXPECT_EQ(calls, 0);
  object->SetLocalPosition({100.3f, 0});
  Step(16);
  EXPECT_EQ(calls, 1);
  // 45 frames are 0.25 seconds past the delay, half the move: from 100.3 to 0.3 gives 50.3. The
  // start was read after the jump to 100.3.
  EXPECT_NEAR(X(), 50.3f, 0.01);

  object->SetLocalPosition({X(), 7});
  Step(14);
  EXPECT_TRUE(tween);
  Step();
  EXPECT_FALSE(tween);
  EXPECT_EQ(object->LocalPosition(), (Vec2{0.3f, 7}));
}

TEST_F(TweenTest, NoTimeStillTakesAStep) {
  Tween::Scale(object, 2, 0).OnComplete({this, [this] { Tween::DelayedCall(object, 0, Count()); }});
  EXPECT_EQ(object->LocalScale(), kOne);
  Step();
  EXPECT_EQ(object->LocalScale(), kOne * 2);
  // A call added from a completion waits for the next step, even with no delay.
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, CancelStopsInPlaceAndCompletesOnlyWhenAskedAndOnce) {
  const Tween silent = Tween::MoveLocalX(object, 60, 1).OnComplete(Count());
  const Tween completed = Tween::DelayedCall(object, 1, Count());
  Step(10);
  silent.Cancel();
  // The tween is already over, so asking for completion now has no effect.
  silent.Cancel(true);
  EXPECT_EQ(calls, 0);
  completed.Cancel(true);
  completed.Cancel(true);
  EXPECT_EQ(calls, 1);
  StepSeconds(2);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(X(), 10, 0.01);
}

TEST_F(TweenTest, CancelAllSparesOtherObjects) {
  Tween::DelayedCall(object, 0.1f, Count());
  Tween::Scale(object, 2, 0.1f).OnComplete(Count());
  Tween::DelayedCall(SceneObject::Create("Child", object), 0.1f, Count());
  Tween::DelayedCall(0.1f, Count());
  EXPECT_TRUE(Tween::IsTweening(object));
  Tween::CancelAll(object);
  EXPECT_FALSE(Tween::IsTweening(object));
  StepSeconds(1);
  // The child's call and the one without a target remain.
  EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, RunsOnAnInactiveTargetAndDiesSilentlyWithIt) {
  const Tween tween = Tween::MoveLocalX(object, 60, 1).OnComplete(Count());
  object->SetActive(false);
  Step(30);
  EXPECT_NEAR(X(), 30, 0.01);
  DestroyImmediate(object);
  EXPECT_FALSE(tween);
  tween.Cancel(true);
  Tween::Alpha(object, 0, 0).OnComplete(Count());
  Tween::Scale(object, 0, 0).OnComplete(Count());
  StepSeconds(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ATargetMayBeDestroyedInsideItsOwnTween) {
  for (const auto hook : {&Tween::OnStart, &Tween::OnUpdate, &Tween::OnComplete}) {
    const Ref<SceneObject> victim = SceneObject::Create("Victim");
    (Tween::Scale(victim, 2, 0).OnComplete(Count()).*hook)(Unowned([victim] { DestroyImmediate(victim); }));
    // A second tween on the same victim must drop out too when the first destroys it.
    Tween::MoveLocal(victim, kOne, 0).OnComplete(Count());
    Step(2);
    EXPECT_FALSE(victim);
  }
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ACompletionThatThrowsStopsNoOtherTween) {
  Tween::DelayedCall(object, 0, [] { throw std::runtime_error("broken"); });
  Tween::DelayedCall(object, 0, Count());
  Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TweenTest, RotationTakesNoShortCut) {
  Tween::RotateLocal(object, -360, 1);
  Step(15);
  // A quarter of -360 is -90, read back as 270. A shortest turn would not move at all.
  EXPECT_NEAR(object->LocalAngle(), 270, 0.01);
}

TEST_F(TweenTest, PingPongGoesThereAndBack) {
  Tween::MoveLocalX(object, 25, 0.5f).PingPong(2).OnComplete(Count());
  // Four legs of 30 frames; the completion must wait for the last.
  for (const float x : {25.0f, 0.0f, 25.0f, 0.0f}) {
    EXPECT_EQ(calls, 0);
    Step(30);
    EXPECT_NEAR(X(), x, 0.01);
  }
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, FollowsAPathOfSeveralCurves) {
  Tween::MoveLocalAlong(object, {{0, 0}, {0, 80}, {80, 80}, {80, 0}, {80, 0}, {90, 0}, {100, 0}, {110, 0}}, 1);
  Step(15);
  // The eight points are two cubic curves of half a second each. The middle of the first is x = (0
  // + 3 * 0 + 3 * 80 + 80) / 8 = 40 and y = (0 + 3 * 80 + 3 * 80 + 0) / 8 = 60.
  EXPECT_LT(Distance(object->LocalPosition(), {40, 60}), 0.01);
  Step(45);
  EXPECT_EQ(object->LocalPosition(), (Vec2{110, 0}));
}

TEST_F(TweenTest, UnscaledTimeIgnoresTheTimeScale) {
  Time::SetScale(0);
  Tween::MoveLocalX(object, 60, 1);
  Tween::DelayedCall(object, 0.5f, Count()).UnscaledTime();
  Step(30);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TheWaitOfADelayedCallCanBeShortened) {
  const Tween call = Tween::DelayedCall(object, 4, Count());
  Step(60);
  // One second has passed and 3 remain; a quarter of that is 0.75, so the call now comes at 1.75,
  // 45 frames on.
  call.SetDuration(call.Elapsed() + (call.Duration() - call.Elapsed()) / 4);
  Step(44);
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AlphaPrefersTheGroupToTheGraphic) {
  const Ref<Image> image = object->Add<Image>();
  Tween::Alpha(image, 0.5f, 0);
  const Ref<CanvasGroup> group = object->Add<CanvasGroup>();
  // With both on the object, this tween goes to the group and the image keeps its own 0.5.
  Tween::Alpha(object, 0.25f, 0);
  Step();
  EXPECT_EQ(image->Alpha(), 0.5f);
  EXPECT_EQ(group->Alpha(), 0.25f);
}

}  // namespace
}  // namespace engine
