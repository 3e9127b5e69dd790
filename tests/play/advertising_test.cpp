/*
 * Plays rewarded and interstitial advertisements on the simulated platform, whose prompter stands
 * in for the viewer and counts what was shown. The first tests talk to the advertising manager and
 * record its callbacks in order; the last goes through the real buttons. Stepping the game and
 * moving the clock with PassTime are kept apart, since the distance between interstitials depends
 * on both.
 */
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/support/game_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game {
namespace {

using platform::simulation::Prompt;
using support::FakePrompter;
using testing::ElementsAre;
using ui::TypeDialog;

class AdvertisingPlay : public support::GameTest {
 protected:
  static profile::AdvertisingManager& Ads() { return App().AdvertisingManager(); }

  void ShowRewarded() {
    Ads().ShowRewardedAd(Unowned([this] { calls.emplace_back("paid"); }), "buy_energy",
                         Unowned([this](bool earned) { calls.emplace_back(earned ? "finished" : "skipped"); }));
    game.Step(5);
  }

  // Steps of a quarter of a second, so Play(181) makes 724 of them.
  void Play(int seconds) { game.Step(seconds * 4, 0.25); }

  // Reports the click on a dialog's close button without opening that dialog. The count is
  // compared with the one before, so interstitials shown earlier do not matter.
  bool IsInterruptedAfter(TypeDialog closed) {
    const int before = game.Platform().prompter.Count(Prompt::InterstitialAd);
    Dialogs().WasClickOnCloseButton(closed);
    game.Step(5);
    return game.Platform().prompter.Count(Prompt::InterstitialAd) > before;
  }

  std::vector<std::string> calls;
};

TEST_F(AdvertisingPlay, RewardedOnePaysOnlyWhenFinishedAndOnce) {
  game.Platform().prompter.answer = FakePrompter::Answer::OnScreen;
  Start();
  ShowRewarded();
  EXPECT_TRUE(game.Platform().host.screenAwake);
  EXPECT_FALSE(Ads().IsInterstitialAdReady());
  // Asked for while the first is still on screen, this one is dropped: the list below holds a
  // single pair of calls.
  ShowRewarded();
  game.Tap(game.WaitFor("RewardedAd/Accept"));
  game.Wait(1);
  EXPECT_THAT(calls, ElementsAre("finished", "paid"));
  EXPECT_FALSE(game.Platform().host.screenAwake);

  ShowRewarded();
  game.Tap(game.WaitFor("RewardedAd/Decline"));
  game.Wait(1);
  EXPECT_THAT(calls, ElementsAre("finished", "paid", "skipped"));
}

TEST_F(AdvertisingPlay, OneThatFailsCallsNothingAndBlocksNothing) {
  game.Platform().config.fail.adShow = true;
  Start();
  ShowRewarded();
  EXPECT_THAT(calls, testing::IsEmpty());
  // The failed one must not leave the manager busy, or this second request would call nothing
  // either.
  game.Platform().config.fail.adShow = false;
  ShowRewarded();
  EXPECT_THAT(calls, ElementsAre("finished", "paid"));
}

TEST_F(AdvertisingPlay, InterstitialsStartAtLevel205AndKeepTheirDistance) {
  Start({.level = 204});
  // Past the 180 seconds of distance, so the level alone holds the interstitial back. At 205,
  // closing the item's info still brings none, while closing the options does.
  Play(181);
  EXPECT_FALSE(IsInterruptedAfter(TypeDialog::Options));
  Player().userLevel = 205;
  EXPECT_FALSE(IsInterruptedAfter(TypeDialog::ItemInfo));
  EXPECT_TRUE(IsInterruptedAfter(TypeDialog::Options));
  EXPECT_EQ(game.Platform().analytics.Events("timer_interstitial").size(), 1u);

  Play(179);
  EXPECT_FALSE(IsInterruptedAfter(TypeDialog::Options));
  Play(1);
  // An absence of 299 seconds leaves an interstitial available; one of 301 makes the player wait
  // again.
  game.PassTime(299);
  EXPECT_TRUE(Ads().IsInterstitialAvailable());
  game.PassTime(301);
  EXPECT_FALSE(Ads().IsInterstitialAvailable());

  Play(181);
  // A rewarded advertisement restarts the distance too, although 181 seconds had been played.
  ShowRewarded();
  EXPECT_FALSE(IsInterruptedAfter(TypeDialog::Options));

  Play(181);
  // After any purchase interstitials stop, however long the play. The flag therefore stays at the
  // single one shown above.
  Player().SavePurchase("anything");
  EXPECT_FALSE(IsInterruptedAfter(TypeDialog::Options));
  EXPECT_EQ(Player().GetFlagInt("count_show_interstitial"), 1);
}

TEST_F(AdvertisingPlay, ThroughTheButtonsTheViewerIsPaidOnceAndOnlyForAFinishedOne) {
  game.Platform().prompter.answer = FakePrompter::Answer::OnScreen;
  Start({.level = 205, .energy = 100, .flags = {"buy_energy"}});
  App().MainScene()->OpenBuyEnergyDialog();
  game.Tap(game.WaitFor("BuyEnergy/WatchButton"));
  game.Tap(game.WaitFor("RewardedAd/Decline"));
  game.Wait(1);
  // Declining pays nothing and leaves the dialog open, so its button can be tapped again. The
  // finished one adds 25 and closes the dialog.
  EXPECT_EQ(Player().countEnergy, 100);

  game.Tap("BuyEnergy/WatchButton");
  game.Tap(game.WaitFor("RewardedAd/Accept"));
  game.Wait(2);
  EXPECT_EQ(Player().countEnergy, 125);
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::BuyEnergy));

  // Too soon after the advertisement.
  game.Tap(game.WaitFor("OptionsButton"));
  game.Tap(game.WaitFor("Options/CloseButton"));
  game.Wait(1);
  EXPECT_FALSE(game.IsVisible("InterstitialAd/Accept"));
  Play(181);
  game.Tap(game.WaitFor("OptionsButton"));
  game.Tap(game.WaitFor("Options/CloseButton"));
  game.Tap(game.WaitFor("InterstitialAd/Accept"));
  game.Wait(1);
  EXPECT_EQ(Player().GetFlagInt("count_show_interstitial"), 1);
  // The interstitial was accepted as well, yet it pays no energy.
  EXPECT_EQ(Player().countEnergy, 125);
  EXPECT_FALSE(game.IsVisible("InterstitialAd/Accept"));
}

}  // namespace
}  // namespace game
