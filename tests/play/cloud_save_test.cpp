/*
 * Plays the exchange of saves between the game and a server that stands in for the real one. A
 * test puts a copy on the server or breaks the connection, launches or signs in, and counts the
 * requests for each script. Taking the account's copy restarts the game, so those tests wait for
 * the restart before they read the profile. The rest cover failed transfers, damaged replies,
 * removal of progress and sign-ins that are answered late.
 */
#include "game/profile/dialogs/options_dialog.h"
#include "game/profile/sign_in/authorization_manager.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/services/cloud_save_controller.h"
#include "game/support/castle.h"
#include "game/support/game_test.h"
#include "game/support/save_server.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game {
namespace {

using support::SaveServer;
using testing::ElementsAre;
using testing::HasSubstr;
using ui::TypeDialog;

constexpr const char* kLoad = "load_mobile.php";
constexpr const char* kSave = "save_mobile.php";
constexpr const char* kRemove = "remove_mobile_save.php";

// The server comes first, because a game that quits still talks to it.
struct WithServer {
  SaveServer server;
};

// Bases are built in the order listed and destroyed in reverse, so the server outlives the game.
// As a member of this class it would be destroyed before GameTest.
class CloudSavePlay : protected WithServer, public support::GameTest {
 protected:
  CloudSavePlay() { server.Connect(game); }

  void PlayOnAnotherDevice() {
    support::PlayOnAnotherDevice(server,
                                 {.level = 105, .crystals = 50, .stars = 3, .board = {{{"basket/03_basket", 2, 4}}}});
  }
  void WaitForRestart() { support::WaitForRestart(game, 3); }

  int Count(const std::string& script) { return support::CountRequests(game, script); }
};

TEST_F(CloudSavePlay, SecondDeviceTakesTheNewerGameWithTheLargerBalancesOnce) {
  PlayOnAnotherDevice();
  // Each side is ahead in one balance: 50 crystals against 10 there, 9 stars against 3 here. The
  // merged game has 50 and 9.
  Start({.crystals = 10, .stars = 9});
  game.Tap(game.WaitFor("CloudSave/OkButton"));
  WaitForRestart();

  EXPECT_EQ(Player().userLevel, 105);
  EXPECT_EQ(Player().countCrystals, 50);
  EXPECT_EQ(Player().countStar, 9);
  EXPECT_THAT(game.SavedText("main_game_field"), HasSubstr("03_basket"));
  EXPECT_EQ(Count(kSave), 0);
  // One load for the first launch and one for the restart. Taking the copy uploads nothing.
  EXPECT_EQ(Count(kLoad), 2);
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::CloudSave));
  game.Relaunch(3);
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::CloudSave));
}

TEST_F(CloudSavePlay, NewInstallationIsOfferedTheAccountsGameOnceItsOpeningIsOver) {
  PlayOnAnotherDevice();
  // Launch without a prepared save plays the opening of a new installation, which has to be over
  // before the offer appears.
  game.Launch();
  game.Tap(game.WaitFor("SkipButton"));
  game.Tap(game.WaitFor("AcceptButton"));
  support::SkipConversation(game);
  game.Tap(game.WaitFor("CloudSave/OkButton"));
  WaitForRestart();

  EXPECT_EQ(Player().userLevel, 105);
  EXPECT_EQ(Player().countCrystals, 50);
  EXPECT_EQ(Count(kSave), 0);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
}

TEST_F(CloudSavePlay, NewerCopyIsNotOverwrittenWhileItsOneNoticeWaitsInTheQueue) {
  Start();
  // An open dialog keeps the notice waiting in the queue.
  Dialogs().OpenOptionsDialog(0);
  const std::string copy =
      fmt::format(R"({{"save_id": {}, "save_field": "{{}}", "save_profile": "{{}}"}})", Player().saveId + 50);
  server.SetCopy(copy);
  for (int signIn = 0; signIn < 2; ++signIn) {
    App().CloudSaveController().ForceLoadSave();
    game.Step(2);
  }
  // The options and one notice, although the copy was loaded twice.
  EXPECT_EQ(Dialogs().GetCountDialogs(), 2);

  // Puts the local game 50 ahead of the copy, so that age alone would allow an upload. The
  // unanswered notice must still hold it back.
  Player().SetSaveId(Player().saveId + 100);
  game.PassTime(1);
  EXPECT_EQ(server.Copy(), copy);
  game.Tap(game.WaitFor("Options/CloseButton"));
  game.WaitFor("CloudSave/OkButton");
}

TEST_F(CloudSavePlay, LeavingAScreenUploadsEveryDocument) {
  Start();
  // The drag leads from the castle to another screen, which is what sets off the upload.
  game.Drag(Vec2{400, 1020}, Vec2{-200, 1020});
  game.Wait(1);
  ASSERT_EQ(Count(kSave), 1);
  const platform::WebRequest& request = game.Platform().web.requests.back();
  EXPECT_THAT(request.url, testing::ContainsRegex("/game/v5/save_mobile\\.php\\?[0-9]{1,7}$"));
  using testing::Key;
  // ElementsAre also checks the order of the fields, from the user's id to the id of the save.
  EXPECT_THAT(request.form, ElementsAre(Key("user_id"), Key("save_field"), Key("save_profile"), Key("tournaments"),
                                        Key("merge_activities"), Key("battle_pass_activities"), Key("armor_activities"),
                                        Key("save_id")));
}

TEST_F(CloudSavePlay, FailedTransferIsTriedFourTimesAndTheGameGoesOn) {
  Start({.level = 105});
  for (const auto fault : {SaveServer::Fault::Down, SaveServer::Fault::Hangs, SaveServer::Fault::Answers500}) {
    game.Quit();
    server.SetFault(fault);
    // Starts the count again, so that the fours below belong to this fault alone: a first attempt
    // and three more.
    game.Platform().web.requests.clear();
    game.Launch();
    EXPECT_EQ(Count(kLoad), 4);
    game.PassTime(1);
    game.Wait(1);
    EXPECT_EQ(Count(kSave), 4);
    EXPECT_EQ(game.Saved("profile").At("userLevel").AsInt(), 105);
  }
}

TEST_F(CloudSavePlay, DamagedOrEmptyReplyLeavesTheLocalGameAlone) {
  // The flag tells whether the reply must be reported as an error. An id of 0 or a plain null
  // means an account without a save, which is no error. The id 9000 is far ahead of the local
  // game, so those replies are turned down for their content and not for their age.
  const std::pair<const char*, bool> kReplyAndIsDamaged[] = {
      {"<html>oops", true},
      {R"({"save_id": 9000})", true},
      {R"({"save_id": 9000, "save_profile": "{}", "save_field": "[1]"})", true},
      {R"({"save_id": 9000, "save_profile": "{\"flags\": 7}", "save_field": "{}"})", true},
      {R"({"save_id": 0, "save_profile": "", "save_field": null})", false},
      {"null", false},
  };
  Start({.level = 105});
  for (const auto& [reply, isDamaged] : kReplyAndIsDamaged) {
    server.SetCopy(reply);
    App().CloudSaveController().ForceLoadSave();
    game.Step(3);
    EXPECT_EQ(game.TakeErrors().size(), isDamaged ? 1u : 0u) << reply;
    EXPECT_FALSE(Dialogs().IsAnyDialogOpen()) << reply;
  }
}

TEST_F(CloudSavePlay, SignInDuringAnUploadStillFetchesTheAccountsCopy) {
  PlayOnAnotherDevice();
  // The sign-in at the launch fails, so the account's copy is not offered yet.
  game.Platform().config.fail.signIn = true;
  Start();
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());

  game.Platform().config.fail.signIn = false;
  App().AuthorizationManager().LoginForce(profile::TypeAuthorizationProvider::GooglePlayGames);
  // Follows the sign-in with no step between, so the account's answer arrives while the upload is
  // still busy.
  App().CloudSaveController().Save(false);
  game.WaitFor("CloudSave/OkButton", 2);
  EXPECT_NE(server.Copy("analytics-user"), "");
}

TEST_F(CloudSavePlay, RemovingProgressStartsAfreshAndTheCopyStaysGone) {
  Start({.level = 105, .crystals = 50});
  game.PassTime(1);
  ASSERT_NE(server.Copy(), "");
  game.Tap(game.WaitFor("OptionsButton"));
  game.Tap(game.WaitFor("RemoveSaveButton"));
  game.Tap(game.WaitFor("ConfirmRemoveProgress/CloseButton"));
  game.Tap(game.WaitFor("RemoveSaveButton"));
  // Closing the confirmation has deleted nothing.
  EXPECT_EQ(Count(kRemove), 0);

  game.Tap(game.WaitFor("ConfirmButton"));
  game.Step();
  game.PassTime(1);
  WaitForRestart();
  // Time has passed and the game has restarted since the removal, and neither has uploaded the old
  // progress again.
  EXPECT_EQ(server.Copy(), "");
  EXPECT_EQ(Player().userLevel, 100);
  EXPECT_EQ(Player().countCrystals, 0);
  EXPECT_EQ(Player().countGameLaunches, 1);
  EXPECT_EQ(game.Platform().analytics.Events("remove_progress").size(), 1u);
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::Options));
}

TEST_F(CloudSavePlay, SignInButtonThatOutlastsTheSignInDeletesNothing) {
  game.Platform().config.fail.signIn = true;
  Start();
  game.Tap(game.WaitFor("OptionsButton"));
  game.Tap(game.WaitFor("GoogleButton"));
  game.Wait(1);

  game.Platform().config.fail.signIn = false;
  game.Tap("GoogleButton");
  game.Step(3);
  // The sign-in has succeeded by now but the button is still there. This tap must not be taken for
  // another command, least of all one that removes the save.
  game.Tap("GoogleButton");
  game.Wait(1);
  EXPECT_FALSE(game.IsVisible("GoogleButton"));
  EXPECT_EQ(game.TextOf("UserId"), "test-account");
  EXPECT_EQ(Count(kRemove), 0);
}

TEST_F(CloudSavePlay, SignInThatOutlivesTheOptionsStillFetchesTheAccountsCopy) {
  PlayOnAnotherDevice();
  game.Platform().config.fail.signIn = true;
  Start();
  game.Tap(game.WaitFor("OptionsButton"));
  game.Platform().config.fail.signIn = false;
  // The options' own sign-in, whose dialog has closed before the answer came.
  const Ref<profile::OptionsDialog> options = game.Find<profile::OptionsDialog>();
  bool wasAnswered = false;
  App().AuthorizationManager().LoginForce(profile::TypeAuthorizationProvider::GooglePlayGames,
                                          {options, [&wasAnswered] { wasAnswered = true; }});
  // The callback belongs to the options, so it is dropped along with them. The sign-in itself goes
  // on, fetches the copy and passes the new user id to the analytics.
  DestroyImmediate(options->Node());

  game.WaitFor("CloudSave/OkButton", 2);
  EXPECT_FALSE(wasAnswered);
  EXPECT_EQ(game.Platform().analytics.Property("user id"),
            platform::AnalyticsParameter::Value(std::string("test-account")));
}

TEST_F(CloudSavePlay, WithoutAServerNothingIsSent) {
  // Has to precede the launch, which would otherwise send the first request. Removing and quitting
  // are then tried as well.
  game.Platform().web.transport = nullptr;
  Start();
  App().CloudSaveController().Remove();
  game.Quit();
  EXPECT_THAT(game.Platform().web.requests, testing::IsEmpty());
}

}  // namespace
}  // namespace game
