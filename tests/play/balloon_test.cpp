/*
 * Plays the balloon side event in a running game and compares the model with what the screen
 * shows. A test patches the saved profile before launch, so the event starts at a chosen point,
 * then taps, waits or passes time. Points are paid into the player's balance first and the visible
 * counter catches up later, which is why several checks read both. Runs that end, by the last
 * point or by expiry, go through one shared check of the dialog, the model and the castle button.
 */
#include "game/castle/interface/event_buttons/balloon_adventure_button.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/user.h"
#include "game/shell/screens/main_screen.h"
#include "game/side_events/balloon/balloon_adventure.h"
#include "game/side_events/balloon/balloon_adventure_dialog.h"
#include "game/side_events/balloon/balloon_adventure_settings.h"
#include "game/support/game_test.h"

namespace game::side_events {
namespace {

// In seconds, the unit in which the model's time is compared.
constexpr double kDay = 24 * 3600;

class BalloonPlay : public support::GameTest {
 protected:
  static BalloonAdventure& Model() { return Player().BalloonAdventure(); }

  // The adventure text is spliced in as raw JSON, so it must be a complete object. Patching has to
  // come after the preparation and before the launch, because the game starts from the saved
  // profile.
  void Launch(int level, const std::string& adventure) {
    support::Prepare(game, {.level = level});
    game.PatchSaved("profile", R"({"balloonAdventure": )" + adventure + "}");
    game.Launch();
  }

  // The dialog opens by itself, and takes taps once it has scrolled to the balloon.
  void LaunchAt(int point) {
    // A run in progress with 5000 seconds left, at the given point out of ten.
    Launch(210, R"({"isGenerate": true, "time": 5000, "currentPoint": )" + std::to_string(point) + "}");
    game.Wait(3);
  }

  // The wait gives the advertisement time to end and pay, which happens in a later frame than the
  // tap. While the button is still counting down, the tap changes nothing and the point stays
  // where it was.
  void Watch() {
    game.Tap("BalloonAdventure/WatchButton");
    game.Wait(2.5);
  }

  // Reads the balance and the panel before the tap, then waits for the model to reach the given
  // point. By then the balance has grown, but the panel must still show the old text half a second
  // later. Only after three more seconds must the two agree.
  void ExpectTheCounterToWaitForTheFlags(const char* button, int paidUpTo) {
    const int crystals = Player().countCrystals;
    const std::string shown = game.TextOf("CrystalsPanel");
    game.Tap(button);
    game.WaitUntil([&] { return Model().currentPoint == paidUpTo; });
    EXPECT_GT(Player().countCrystals, crystals);
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("CrystalsPanel"), shown);
    game.Wait(3);
    EXPECT_EQ(game.TextOf("CrystalsPanel"), std::to_string(Player().countCrystals));
  }

  // After a run the same time field counts the pause until the next one, starting from a day. The
  // five seconds of tolerance cover what has ticked away while the dialog was closing.
  void ExpectPause() {
    game.WaitUntil([&] { return !game.Find<BalloonAdventureDialog>(); }, 6);
    EXPECT_FALSE(Model().isGenerate);
    EXPECT_NEAR(Model().time, kDay, 5);
    EXPECT_FALSE(CastleHud().BalloonAdventureButton());
  }
};

TEST_F(BalloonPlay, AdvertisementsAndThenThePurchasePayEachPointOnce) {
  LaunchAt(0);
  const int energy = Player().countEnergy;
  Watch();
  EXPECT_EQ(game.TextOf("BalloonAdventure/Count"), "1/10");
  // Only the prefix is matched, since some seconds of the three-minute wait have already run.
  // Passing 180 seconds further down makes the button ready again.
  EXPECT_THAT(game.TextOf("WatchButton"), testing::StartsWith("2m 5"));
  Watch();
  EXPECT_EQ(Model().currentPoint, 1) << "the next advertisement has to wait";
  game.PassTime(180);
  game.Wait(1);
  Watch();
  EXPECT_EQ(Model().currentPoint, 2);

  // Two points are already taken, so the purchase pays the other eight and completes the run.
  game.Tap("BalloonAdventure/BuyButton");
  game.WaitUntil([] { return Model().IsComplete(); });
  ExpectPause();

  int crystals = 0;
  int paidEnergy = 0;
  int items = 0;
  // Adds up the whole reward table, whichever way each point was reached. A point paid twice or
  // skipped would upset one of the three totals.
  for (const auto& entry : BalloonAdventure::GetBalloonAdventureSettings().GetRewardSettings()) {
    // The conditional picks the sum that receives the amount: crystals go to one, and other simple
    // rewards are taken as energy.
    if (const auto amount = entry.As<profile::RewardsSimpleSettings>()) {
      (amount->GetTypeReward() == profile::TypeReward::Crystals ? crystals : paidEnergy) += amount->GetCount();
    } else {
      ++items;
    }
  }
  // Crystals are compared with the bare sum, so the player must start with none; energy is
  // compared with its starting amount added.
  EXPECT_EQ(Player().countCrystals, crystals);
  EXPECT_EQ(Player().countEnergy, energy + paidEnergy);
  EXPECT_EQ(std::ssize(Strip().BoxController()->GetAllItemsSettings()), items);
}

// Points are paid at once, and the counter stays while the balloon climbs: it shows the crystals as they float off
// their flag, the first of them at the second point.
TEST_F(BalloonPlay, TheCounterShowsAPointsRewardAsItLeavesItsFlag) {
  LaunchAt(1);
  ExpectTheCounterToWaitForTheFlags("BalloonAdventure/WatchButton", 2);
}

TEST_F(BalloonPlay, TheCounterFollowsTheBoughtPointsAsTheyAreTaken) {
  // The purchase goes from point 3 straight to point 10, so several rewards float off one after
  // another.
  LaunchAt(3);
  ExpectTheCounterToWaitForTheFlags("BalloonAdventure/BuyButton", 10);
}

// With no dialog left to show the reward, the counter shows it at once.
TEST_F(BalloonPlay, APointPaidAfterTheDialogHasGoneShowsAtOnce) {
  LaunchAt(1);
  game.Tap("BalloonAdventure/WatchButton");
  // The dialog has to go before the point is paid, otherwise the reward would already belong to
  // its animation.
  ASSERT_EQ(Model().currentPoint, 1) << "the advertisement ends in a later frame";
  game.Find<BalloonAdventureDialog>()->HideImmediately(true);
  game.WaitUntil([] { return Model().currentPoint == 2; });
  game.Wait(1);
  EXPECT_EQ(game.TextOf("CrystalsPanel"), std::to_string(Player().countCrystals));
  EXPECT_GT(Player().countCrystals, 0);
}

// Point 9 of 10 leaves one advertisement to watch, and its payment must end the run without a
// purchase.
TEST_F(BalloonPlay, TheLastAdvertisementEndsTheRun) {
  LaunchAt(9);
  Watch();
  ExpectPause();
}

TEST_F(BalloonPlay, ARunThatExpiresUnderTheDialogEndsWhenItCloses) {
  LaunchAt(3);
  // Far more than the 5000 seconds left, yet the run stays active as long as its dialog is open.
  game.PassTime(10 * kDay);
  EXPECT_TRUE(Model().isGenerate);
  game.Tap("BalloonAdventure/CloseButton");
  ExpectPause();

  // However long the absence, it brings one change.
  game.PassTime(10 * kDay);
  // Ten days would cover the one-day pause and a full six-day run as well. Only the pause is
  // ended: the new run starts at point 0 with all six days ahead of it.
  EXPECT_TRUE(Model().isGenerate);
  EXPECT_NEAR(Model().time, 6 * kDay, 5);
  EXPECT_EQ(Model().currentPoint, 0);
}

TEST_F(BalloonPlay, ItsFlagUnlocksItAndItsButtonOpensIt) {
  Launch(205, R"({"isAvailable": false, "time": 0})");
  // An unrelated flag comes first, to show that the unlocking depends on the flag's name.
  Player().SetFlag("another_flag", true);
  EXPECT_FALSE(Model().isAvailable);
  Player().SetFlag("start_balloon_adventure", true);
  game.Wait(1.5);
  game.Tap(CastleHud().BalloonAdventureButton());
  game.WaitFor("BalloonAdventure/WatchButton");
  // Opening the dialog through the button also settles the need to open it by force.
  EXPECT_FALSE(Model().CheckNeedForceOpenDialog());
}

TEST_F(BalloonPlay, TheTrackFollowsTheFingerWithinItsEnds) {
  LaunchAt(0);
  const Ref<SceneObject> track = game.Get("BalloonAdventure/Climb");
  // The first drag pulls against the end where the track starts, so it must stay at 0. The second
  // moves the finger 400 units the other way, and the track goes with it to about -400.
  game.Drag(Vec2{0, -200}, Vec2{0, 200});
  game.Wait(2);
  EXPECT_EQ(track->AnchoredPosition().y, 0);
  game.Drag(Vec2{0, 200}, Vec2{0, -200});
  EXPECT_NEAR(track->AnchoredPosition().y, -400, 40);
}

// Let go while moving, the track slides on, slowing by a twentieth a frame, and the sky keeps its share of the way.
TEST_F(BalloonPlay, ALetGoTrackSlidesOnAndTheSkyFollowsAtItsOwnPace) {
  LaunchAt(0);
  const Ref<SceneObject> track = game.Get("BalloonAdventure/Climb");
  const Ref<SceneObject> sky = game.Get("BalloonAdventure/Sky");
  const float view = game.Get("BalloonAdventure/View")->Size().y;
  // The track is taller than its view, so the difference is negative: positions run from 0 down to
  // this value. The sky has its own, different reach.
  const float trackReach = view - track->Size().y;
  const float skyReach = view - sky->Size().y;
  // Room for the drag of 100 units and a slide of about 190, so that the end does not cut the
  // slide short.
  ASSERT_LT(trackReach, -600);
  ASSERT_LT(skyReach, 0);
  ASSERT_EQ(track->AnchoredPosition().y, 0);

  game.Press(Vec2{0, 200});
  game.MoveTo(Vec2{0, 100}, 0.25);
  const float held = track->AnchoredPosition().y;
  EXPECT_LT(held, -50);
  game.Release();
  game.Wait(3);
  // 10 units a frame at first, times 0.95 each frame, until below 0.1.
  float slide = 0;
  // Sums 9.5, 9.025 and so on, and still counts the first step that falls below 0.1 before
  // stopping, which gives roughly 188 units.
  for (float speed = 10 * 0.95f; speed > 0; speed *= 0.95f) {
    slide += speed;
    if (speed < 0.1f) break;
  }
  EXPECT_NEAR(track->AnchoredPosition().y, held - slide, 0.5);
  // The sky covers the same fraction of its reach as the track does of its own: halfway up one is
  // halfway up the other.
  EXPECT_NEAR(sky->AnchoredPosition().y, track->AnchoredPosition().y / trackReach * skyReach, 0.5);

  // Beyond the top end, both stop at their limits.
  game.Drag(Vec2{0, 800}, Vec2{0, -900});
  // A single stroke moves 1700 units at most, so a second one makes sure of the end.
  game.Drag(Vec2{0, 800}, Vec2{0, -900});
  game.Wait(3);
  EXPECT_FLOAT_EQ(track->AnchoredPosition().y, trackReach);
  EXPECT_FLOAT_EQ(sky->AnchoredPosition().y, skyReach);
}

}  // namespace
}  // namespace game::side_events
