/*
 * Plays simulated ads, purchases and sign-in through the harness, tapping the overlay's buttons as
 * a player would. Results arrive by callback in later frames, so the helpers step the game between
 * a call and its check and collect what comes in the fixture. `ShowAd` and `Buy` normally leave an
 * overlay open, which `Answer` must close before the next one.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "support/harness.h"

namespace platform::simulation {
namespace {

using engine::Unowned;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = AdEvent::Type;

struct SimulationTest : testing::Test {
  SimulationTest() {
    // Set before the launch, so that questions appear as an overlay in the game and wait for a
    // tap.
    game.Platform().prompter.answer = support::FakePrompter::Answer::OnScreen;
    game.LaunchBlank();
  }

  void ShowAd(AdKind kind) {
    Get().advertising.Initialize({}, {}, Unowned([this](const AdEvent& event) {
                                   // Loading may be reported at any time between the events of a
                                   // show, so it is left out of the comparison.
                                   if (event.type != Type::Loaded) adEvents.push_back(event.type);
                                 }));
    game.Step(2);
    // Forgets what initialization or an earlier ad reported; the tests compare the events of one
    // show only.
    adEvents.clear();
    Get().advertising.Show(kind);
    // Nothing may be reported from inside `Show` itself.
    EXPECT_THAT(adEvents, IsEmpty());
    game.Step(2);
  }

  void Buy(const std::string& sku) {
    Get().billing.Initialize({{"crystals", 4.99}}, {});
    Get().billing.Buy(sku, Unowned([this](const Purchase& purchase) { purchases.push_back(purchase.result); }));
    game.Step(2);
  }

  void Answer(const std::string& button) {
    // Something must be hit at this point, or touches would fall through to the game.
    EXPECT_TRUE(engine::Input::HitTest({530, 1010})) << "the overlay must cover the game";
    game.Tap(button);
    game.Step(3);
    EXPECT_FALSE(game.IsVisible("Panel"));
  }

  support::Harness game;
  std::vector<Type> adEvents;
  std::vector<Purchase::Result> purchases;
};

TEST_F(SimulationTest, ARewardedAdCompletesOnlyWhenFinished) {
  ShowAd(AdKind::Rewarded);
  EXPECT_FALSE(Get().advertising.IsReady(AdKind::Interstitial));
  Answer("Accept");
  // `Completed` comes before `Closed`, and only for an accepted rewarded ad: declining leaves it
  // out, and an interstitial never has it.
  EXPECT_THAT(adEvents, ElementsAre(Type::Opening, Type::Impression, Type::Completed, Type::Closed));

  ShowAd(AdKind::Rewarded);
  Answer("Decline");
  EXPECT_THAT(adEvents, ElementsAre(Type::Opening, Type::Impression, Type::Closed));

  ShowAd(AdKind::Interstitial);
  Answer("Accept");
  EXPECT_THAT(adEvents, ElementsAre(Type::Opening, Type::Impression, Type::Closed));
}

TEST_F(SimulationTest, TheGameBeneathAnOverlayPollsNoInput) {
  int framesWithInput = 0;
  engine::Runtime::Current().On(engine::Phase::Update).Add(Unowned([&framesWithInput] {
    // Adds one for each update in which the game sees a touch or a released Escape.
    framesWithInput += engine::Input::TouchCount() > 0 || engine::Input::WasKeyReleased(engine::Key::Escape);
  }));
  ShowAd(AdKind::Rewarded);
  game.PressKey(engine::Key::Escape);
  Answer("Accept");
  EXPECT_EQ(framesWithInput, 0);

  game.PressKey(engine::Key::Escape);
  // With the overlay gone the same key reaches the game, in exactly one frame.
  EXPECT_EQ(framesWithInput, 1);
}

TEST_F(SimulationTest, AnAdCanBeMadeToFail) {
  // Changed after the launch, so the setting has to be read when the ad is shown.
  game.Platform().config.fail.adShow = true;
  ShowAd(AdKind::Rewarded);
  EXPECT_THAT(adEvents, ElementsAre(Type::FailedToShow));
  EXPECT_FALSE(game.IsVisible("Panel"));
}

TEST_F(SimulationTest, EveryPurchaseIsAnsweredOnce) {
  Buy("crystals");
  EXPECT_EQ(game.TextOf("Detail"), "$4.99");
  EXPECT_TRUE(game.ShowsText("nothing is charged"));
  Answer("Accept");
  Buy("crystals");
  Answer("Decline");
  // Not in the price list, so it fails without a tap, as does the last purchase through the
  // setting below.
  Buy("unknown");
  game.Platform().config.fail.purchase = true;
  Buy("crystals");

  using enum Purchase::Result;
  EXPECT_THAT(purchases, ElementsAre(Completed, Cancelled, Failed, Failed));
}

TEST_F(SimulationTest, TheLocalAccountAndItsSnapshotOutliveTheRun) {
  // Without a configured account, sign-in must make up an id and keep it for later runs.
  game.Platform().config.accountId.clear();
  const auto signIn = [this] {
    Get().gameServices.SignIn(GameServices::SignInMode::Silent, {});
    // Signing in takes effect only with the next frame.
    EXPECT_FALSE(Get().gameServices.IsSignedIn());
    game.Step();
    return Get().gameServices.UserId();
  };
  const std::string id = signIn();
  EXPECT_EQ(id.size(), 32u);
  Get().gameServices.CommitSnapshot("save", {.bytes = "master"}, {});

  game.Relaunch();
  EXPECT_EQ(signIn(), id);
  std::string read;
  Get().gameServices.ReadSnapshot("save", Unowned([&read](bool, const std::string& bytes) { read = bytes; }));
  // Delivers the snapshot; `read` is still empty before this step.
  game.Step();
  EXPECT_EQ(read, "master");
}

}  // namespace
}  // namespace platform::simulation
