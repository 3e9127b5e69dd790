/*
 * Follows reward items and fly effects through flights, spins, blinks, clones and locks. Most
 * animations take a delay and a callback, and `calls` shows which callbacks ran and in what order.
 * Starting an animation of a kind that is already running replaces the old one, whose callback is
 * then dropped.
 */
#include "engine/animation/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/support/widget_test.h"
#include "game/ui/items/item_fly_fx.h"
#include "game/ui/items/lock_reward_item.h"

namespace game::ui {
namespace {

using FlyingItemsTest = WidgetTest;

TEST_F(FlyingItemsTest, EveryEffectSpinsThroughItsTwelveFramesAndRestsOnTheFirst) {
  for (const char* path : {"Interface/StarFx", "Interface/EnergyFx", "Interface/CrystalFx"}) {
    const auto fx = Make<ItemFlyFx>(path);
    const auto image = Part("Icon").Get<Image>();
    fx->PlayRotation(2, 0.2f);
    int changes = 0;
    for (int frame = 0; frame < 120; ++frame) {
      const auto before = image->GetSprite();
      game.Step();
      changes += image->GetSprite() != before;
      if (frame == 10) {
        // The first eleven steps still fall within the 0.2 s delay.
        EXPECT_EQ(changes, 0);
      }
    }
    // Two turns of twelve frames make 24 changes, the last of which brings back the first frame.
    EXPECT_EQ(changes, 24) << path;
    EXPECT_TRUE(image->GetSprite()->Name().ends_with("_frame_1"));
    DestroyImmediate(fx->Node());
  }
}

TEST_F(FlyingItemsTest, AFlightIsTimedByItsLengthAndReplacesTheLast) {
  const auto fx = Make<ItemFlyFx>("Interface/StarFx");
  fx->SetLocalPosition({0, -1000});
  EXPECT_FLOAT_EQ(fx->MoveCurveToLocalPosition({0, -990}, 0.8f, 0, Note("short"), {}, 90, 0), 0.5f);
  // The distance of 2000 at 0.8 s per 1000 gives 1.6 s, and the returned time leaves out the 0.1 s
  // delay. The hop of 10 before it would take 0.008 s and is raised to 0.5 s.
  EXPECT_FLOAT_EQ(fx->MoveCurveToLocalPosition({0, 1000}, 0.8f, 0.1f, Note("end"), Note("start "), 90, 0), 1.6f);
  game.Wait(1.8);
  EXPECT_EQ(calls, "start end");
  EXPECT_EQ(fx->Node().LocalPosition(), (Vec2{0, 1000}));
}

TEST_F(FlyingItemsTest, ACloneHasItsOwnTrailAndNoAnimation) {
  const auto item = Make<GameItem>("Kit/GameItem");
  item->MoveToLocalPosition({100, 0}, 1);
  game.Wait(0.5);
  const auto clone = item->CloneItem();
  const auto trail = clone->Node().GetInChildren<ParticleSystem>();
  clone->SetSortingLayerAndOrder("Dialogs", 999);
  clone->SetDeltaSortingOrder(3);
  clone->EnableTrail();
  game.Wait(1);
  // The item was halfway to 100 when it was cloned. The clone stays there because the movement is
  // not copied.
  EXPECT_NEAR(clone->Node().LocalPosition().x, 50, 2);
  EXPECT_EQ(trail->Order(), 997);
  EXPECT_TRUE(trail->IsEmitting());
  EXPECT_FALSE(item->Node().GetInChildren<ParticleSystem>()->IsEmitting());

  clone->DisableTrail(0.2f, Note("gone"));
  game.Wait(0.3);
  EXPECT_FALSE(trail->IsEmitting());
  EXPECT_EQ(calls, "gone");
}

TEST_F(FlyingItemsTest, EachChannelKeepsOneAnimationAndCallsBackOnce) {
  const auto item = Make<GameItem>("Kit/GameItem");
  const SceneObject& root = Part("Root");
  float peak = 0;
  item->PlayBlink(0.1f, 0.2f, 0, {&game, [&] { peak = root.LocalScale().x, calls += "peak "; }}, Note("back "));
  game.Wait(0.2);
  // The scale rises by 0.1 in 0.2 s and takes another 0.2 s to return, with one callback at each
  // end.
  EXPECT_FLOAT_EQ(peak, 1.1f);
  EXPECT_EQ(calls, "peak ");
  game.Wait(0.2);
  EXPECT_EQ(root.LocalScale(), kOne);
  EXPECT_EQ(calls, "peak back ");

  item->SetScale(kOne * 2, 1, 0, Note("first "));
  item->SetScale(kOne * 3, 1, 0, Note("second "));
  game.Wait(0.5);
  item->SetScale(kOne * 4, 1, 0, Note("third "));
  game.Wait(0.5);
  // Setting the scale directly also cancels the running animation, so the wait below must not move
  // it on towards 4.
  item->SetScale(kOne / 2);
  game.Wait(1);
  EXPECT_EQ(calls, "peak back ");
  EXPECT_EQ(item->Node().LocalScale(), kOne / 2);

  // From its angle in the scene, once more round the clock.
  item->SetLocalEulerAnglesZ(-30);
  item->RotateLocalEulerAnglesZ(-360, 1, 0, Note("turned"));
  game.Wait(0.5);
  // The turn starts from the scene's reading of -30, which is 330, so the middle is (330 - 360) /
  // 2 = -15. Starting from -30 it would be -195.
  EXPECT_NEAR(item->Node().WorldAngle(), NormalizeAngle(Lerp(330.f, -360.f, 0.5f)), 2);
  game.Wait(0.6);
  EXPECT_EQ(calls, "peak back turned");
}

TEST_F(FlyingItemsTest, AMissingPartNeverBreaksAChainOfCallbacks) {
  const auto item = MakeFrom<GameItem>("<Object><GameItem/></Object>");
  item->SetAlpha(0, 1, 0, Note("a"));
  item->DisableTrail(1, Note("b"));
  item->PlayBlink(0.1f, 1, 0, Note("c"), Note("d"));
  item->MoveRootToLocalPosition(kUp, 1, 0, Note("e"));
  // Each call has nothing to animate and runs its callback before returning, so whatever is
  // chained to it goes on.
  EXPECT_EQ(calls, "abcde");
  EXPECT_EQ(game.TakeErrors().size(), 2u);
}

TEST_F(FlyingItemsTest, TheLastWordOnALockHolds) {
  const auto item = Make<LockRewardItem>("Kit/LockRewardItem");
  item->Init();
  item->Unlock(true, Note("unlocked"));
  item->Lock(false, Note("locked"));
  game.Wait(1);
  // The immediate lock cancels the animated unlock, whose callback does not follow even after a
  // second.
  EXPECT_EQ(calls, "locked");
  EXPECT_EQ(Part("Lock").LocalScale(), kOne);
}

}  // namespace
}  // namespace game::ui
