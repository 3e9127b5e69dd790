/*
 * Drives the options dialog through taps and key presses, then checks the profile, the opened
 * links and the visible nodes. The fixture launches a game with a patched save and leaves the
 * dialog open, so its tests start from there. Edits to the name go through the real input field
 * and are read back from the player's profile data. The caption test builds its own game instead,
 * because language and screen width have to be set before launch.
 */
#include "engine/ui/controls/input_field.h"
#include "game/profile/dialogs/user_avatar.h"
#include "game/profile/internet_user_data.h"
#include "game/profile/user.h"
#include "game/support/game_test.h"
#include "game/support/text_fit.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game {
namespace {

using testing::HasSubstr;

class OptionsPlay : public support::GameTest {
 protected:
  // The save is patched after Prepare and before Launch, so the game starts with an avatar other
  // than the "puppy" that a test later picks.
  OptionsPlay() {
    support::Prepare(game, {});
    game.PatchSaved("profile", R"({"internetUserData": {"avatarName": "caretaker"}})");
    game.Launch();
    OpenOptions();
  }

  void OpenOptions() {
    game.Tap(game.WaitFor("OptionsButton"));
    game.WaitFor("Options/CloseButton");
  }

  // Needs the options dialog open. The old name is removed one Backspace at a time until the field
  // reads empty, so the result never depends on what was there before; Enter then commits the new
  // one.
  void TypeName(std::string_view name) {
    game.Tap("Options/EditNameButton");
    while (!game.Find<InputField>()->GetText().empty()) game.PressKey(Key::Backspace);
    game.Type(name);
    game.PressKey(Key::Enter);
  }

  static const profile::InternetUserData& Identity() { return Player().InternetUserData(); }
};

TEST_F(OptionsPlay, TogglesNameAndAvatarSurviveARelaunch) {
  EXPECT_FALSE(game.IsVisible("CheatButton") || game.IsVisible("AppleButton") || game.IsVisible("GoogleButton"));
  for (const char* toggle : {"MusicButton", "SoundButton", "VibrationButton", "HelpButton"}) game.Tap(toggle);
  // The angle brackets and the exclamation mark are filtered out, while letters of any of these
  // scripts, the digit, the underscore and the hyphen stay: "Яb_7-猫".
  TypeName("Я<b>_7-猫!");

  game.Tap("EditUserButton");
  game.WaitFor("EditUser/CloseButton");
  game.Wait(1);
  // The description belongs to the forced form of this dialog, which another test opens; reached
  // from the options it stays hidden.
  EXPECT_FALSE(game.IsVisible("Description"));
  for (const auto& avatar : game.FindAll<profile::EditUser::UserAvatar>()) {
    if (avatar && avatar->GetAvatarName() == "puppy") game.Tap(avatar);
  }
  game.Tap("EditUser/CloseButton");
  game.WaitFor("MusicButton");

  game.Relaunch();
  EXPECT_FALSE(Player().musicEnabled || Player().soundEnabled || Player().helpEnabled);
  // Each toggle was tapped once, so vibration starts off and ends on, while the other three go
  // from on to off.
  EXPECT_TRUE(Player().vibrationEnabled);
  EXPECT_EQ(Identity().userName, "Яb_7-猫");
  EXPECT_EQ(Identity().avatarName, "puppy");
  OpenOptions();
  EXPECT_TRUE(game.IsVisible("MusicButton/Off"));
  EXPECT_FALSE(game.IsVisible("VibrationButton/Off"));
}

TEST_F(OptionsPlay, EmptyNameIsRefusedButBlanksAndLongOnesAreTaken) {
  TypeName("");
  EXPECT_EQ(game.TextOf("Options/NameInput"), "Player");
  TypeName("  ");
  EXPECT_EQ(Identity().userName, "  ");
  // Names are cut to twelve characters: the eleven letters of "Bartholomew" and the space after
  // it, which is not trimmed.
  TypeName("Bartholomew the Bold");
  EXPECT_EQ(Identity().userName, "Bartholomew ");
}

TEST_F(OptionsPlay, ForcedProfileExplainsItselfAndDoesNotLeadToTheOptions) {
  // The options have to be closed first, or the final check that no dialog is open could not tell
  // whether the profile dialog led back to them.
  game.Tap("Options/CloseButton");
  bool wasHidden = false;
  Dialogs().OpenEditUserDialog(true, 0.5f, ui::TypeDialog::None, Unowned([&wasHidden] { wasHidden = true; }));
  game.WaitFor("EditUser/Description");
  EXPECT_TRUE(Identity().wasEditProfile);
  // Nothing is tapped before typing, so the field must already have focus with its caret at the
  // end: "Player" becomes "Playerling". Closing the dialog keeps the text without Enter.
  game.Type("ling");
  game.Tap("EditUser/CloseButton");
  game.Wait(1);
  EXPECT_EQ(Identity().userName, "Playerling");
  EXPECT_TRUE(wasHidden);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
}

// Typed over "Player", a new name once came out as "PlayeMarta".
TEST_F(OptionsPlay, ANameTypedOverTheSelectedOneReplacesIt) {
  game.Tap("Options/NameInput");
  game.PressKey(Key::SelectAll);
  game.Type("Marta");
  game.PressKey(Key::Enter);
  EXPECT_EQ(Identity().userName, "Marta");

  // The caret goes where the name is pressed, and to either end.
  const Ref<SceneObject> name = game.Get("Options/NameInput/Name");
  // Two units inside the left edge puts the caret before the "M". The name then grows from
  // "AMarta" to "AMartao" to "LAMartao".
  game.Tap(name->ToWorld({name->LocalRect().min.x + 2, 0}));
  game.Type("A");
  game.PressKey(Key::End);
  game.Type("o");
  game.PressKey(Key::Home);
  game.Type("L");
  game.PressKey(Key::Enter);
  EXPECT_EQ(Identity().userName, "LAMartao");
}

// There are no expectations: the test passes if the game can shut down while the field is still
// being edited.
TEST_F(OptionsPlay, QuittingInTheMiddleOfANameIsHarmless) {
  game.Tap("Options/NameInput");
  game.Type("x");
  game.Quit();
}

TEST_F(OptionsPlay, LinksLeadToTheShippedPageAndToAnEscapedMail) {
  const std::vector<std::string>& opened = game.Platform().host.openedUrls;
  game.Tap("ContactUsButton");
  game.Tap("PrivacyPolicyButton");
  // Exactly one address is expected after two taps, so the contact button must have opened nothing
  // before a support address was configured.
  ASSERT_THAT(opened, testing::ElementsAre(testing::MatchesRegex("file:///.*/Pages/privacy\\.html")));

  game.Platform().config.supportEmail = "help@a.example";
  // A raw "&" would begin a new mail field and add a copy recipient, so the model has to arrive as
  // "X%26cc%3Deve".
  game.Platform().device.model = "X&cc=eve";
  game.Tap("ContactUsButton");
  EXPECT_THAT(opened.back(), testing::StartsWith("mailto:help@a.example?gameName=Fennimark&subject="));
  EXPECT_THAT(opened.back(), HasSubstr("User%20id%3A%20test-account"));
  EXPECT_THAT(opened.back(), HasSubstr("X%26cc%3Deve"));
}

TEST_F(OptionsPlay, DialogsThatItLeadsToLeadBack) {
  game.Tap("MoreGamesButton");
  game.Tap(game.WaitFor("MoreGames/CloseButton"));
  game.Tap(game.WaitFor("ViewLocationsButton"));
  game.Tap(game.WaitFor("ViewLocations/CloseButton"));
  game.WaitFor("MusicButton");
  // The one dialog left is the options dialog, so neither of the others stayed open or opened a
  // second copy of it.
  EXPECT_EQ(Dialogs().GetCountDialogs(), 1);
}

// Two buttons to a row leave a caption little room, and best fit shrinks a long one until it reads much smaller than
// the rest: each language's wording and the layout have to keep them all near their size.
class OptionsText : public testing::TestWithParam<std::tuple<platform::SystemLanguage, int>> {};

TEST_P(OptionsText, EveryCaptionKeepsItsSize) {
  const auto& [language, width] = GetParam();
  support::Harness game({.screenWidth = width});
  game.Platform().device.language = language;
  support::Prepare(game, {});
  game.Launch();
  game.Tap(game.WaitFor("OptionsButton"));
  game.WaitFor("Options/CloseButton");
  game.Wait(1);
  EXPECT_THAT(support::ShrunkenButtonCaptions(Dialogs().SearchDialogByType(ui::TypeDialog::Options)->Node()),
              testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, OptionsText,
    testing::Combine(testing::Values(platform::SystemLanguage::English, platform::SystemLanguage::German,
                                     platform::SystemLanguage::French, platform::SystemLanguage::Spanish,
                                     platform::SystemLanguage::Portuguese, platform::SystemLanguage::Russian,
                                     platform::SystemLanguage::Japanese),
                     testing::Values(1080, 1536)),
    [](const auto& test) {
      // GoogleTest needs unique suffixes of letters, digits and underscores, so the language's
      // number is joined to the width, which sets all fourteen combinations apart.
      return fmt::format("{}_{}", static_cast<int>(std::get<0>(test.param)), std::get<1>(test.param));
    });

}  // namespace
}  // namespace game
