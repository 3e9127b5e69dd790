/*
 * Checks which user id the game settles on: the one in the saved snapshot, the account's own if
 * there is no readable snapshot, or the analytics id if signing in fails. Signing in takes some
 * frames, so the tests launch, step and then look. The Apple provider is tested by itself with a
 * fake that answers inside the call.
 */
#include "game/profile/sign_in/apple_provider.h"
#include "game/profile/sign_in/authorization_manager.h"
#include "game/support/game_test.h"
#include "game/support/launch_services.h"

namespace game::profile {
namespace {

class SignIn : public support::GameTest {
 protected:
  static AuthorizationManager& Authorization() { return App().AuthorizationManager(); }

  void LaunchAndSettle() {
    support::LaunchServices(game);
    game.Step(10);
  }

  const std::string snapshotKey = platform::simulation::LocalGameServices::SnapshotKey("test-account", "save_data");
};

TEST_F(SignIn, FallsBackOnTheAnalyticsId) {
  game.Platform().config.fail.signIn = true;
  support::LaunchServices(game);
  // Nothing is known until the sign-in has had its frames and failed.
  EXPECT_EQ(Authorization().GetUserId(), "");
  game.Step(10);
  EXPECT_EQ(Authorization().GetUserId(), "analytics-user");
}

TEST_F(SignIn, WritesItsIdOverAMissingOrUnreadableSnapshot) {
  for (const char* stored : {"", "null", "{broken"}) {
    game.SetSaved(snapshotKey, stored);
    LaunchAndSettle();
    game.Quit();
    // Read after the quit; for all three texts the snapshot now holds the account's id.
    EXPECT_EQ(game.SavedText(snapshotKey), R"({"_masterId":"test-account"})") << stored;
  }
}

TEST_F(SignIn, TakesTheSnapshotsIdAndFetchesTheCopyKeptUnderIt) {
  game.SetSaved(snapshotKey, R"({"_masterId":"first"})");
  game.Platform().web.server = [](const platform::WebRequest&) { return platform::WebResponse{.succeeded = true}; };
  LaunchAndSettle();
  EXPECT_EQ(Authorization().GetUserId(), "first");
  EXPECT_EQ(game.Platform().analytics.Property("user id"), platform::AnalyticsParameter::Value(std::string("first")));
  // The cloud copy is asked for under the snapshot's id, not under the account's.
  EXPECT_THAT(game.Platform().web.requests.back().form, testing::ElementsAre(testing::Pair("user_id", "first")));

  Authorization().Logout(TypeAuthorizationProvider::GooglePlayGames);
  EXPECT_THAT(game.Platform().web.requests.back().url, testing::HasSubstr("remove_mobile_save.php"));
  // Logging out has the server remove the copy, but this provider still counts as logged in.
  EXPECT_TRUE(Authorization().CheckLoggedByType(TypeAuthorizationProvider::GooglePlayGames));
}

// Has revoked whatever it gave out before.
struct RevokingApple : platform::AppleSignIn {
  void SetCredentialsRevokedCallback(Action) override {}
  void GetCredentialState(const std::string&, Callback<CredentialState> onAnswer) override {
    onAnswer(CredentialState::Revoked);
  }
  void QuickLogin(Callback<const Result&> onDone) override { onDone({.userId = "quick"}); }
  void Login(Callback<const Result&> onDone) override { onDone({.userId = "full"}); }
  void Update() override {}
};

TEST_F(SignIn, AppleTriesTheQuickWayFirstAndAsksWhenItsUserIsRevoked) {
  LaunchAndSettle();
  EXPECT_FALSE(Authorization().IsSupportedByType(TypeAuthorizationProvider::Apple));
  // The simulated platform does not offer Apple, so the provider is built directly.
  AppleProvider apple(std::make_unique<RevokingApple>());
  apple.Login({}, {});
  EXPECT_EQ(apple.GetUserId(), "quick");
  // Now there is a user to check. The state comes back as revoked, and the full login replaces the
  // quick one.
  apple.Login({}, {});
  EXPECT_EQ(apple.GetUserId(), "full");
  apple.Logout();
  EXPECT_FALSE(apple.IsLogged());
}

}  // namespace
}  // namespace game::profile
