/*
 * Opens the dialogs that explain an event and checks how a tap closes them. The same test runs for
 * several kinds, which differ in whether a tap counts while their pictures are still coming in. A
 * dialog accepts the tap first, lets its pictures leave, and only then is destroyed.
 */
#include "game/ui/dialogs/about_dialog.h"

#include "game/support/game_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::ui {
namespace {

struct Kind {
  TypeDialog type;
  // Whether a tap while the pictures still come in closes it.
  bool takesAnEarlyTap;
};

class AboutDialogs : public support::GameTest, public testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override { Start({.level = 105}); }

  // Once it has come in, and before its pictures have.
  Ref<Dialog> OpenAndWaitUntilShown() {
    Dialogs().OpenDialog(GetParam().type);
    Ref<Dialog> dialog;
    // The dialog is looked up again on each poll, because it may not be listed yet when the wait
    // begins.
    game.WaitUntil(
        [&] {
          dialog = Dialogs().SearchDialogByType(GetParam().type);
          return dialog && dialog->StateDialog() == StateDialog::Shown;
        },
        3);
    return dialog;
  }
};

TEST_P(AboutDialogs, CloseOnATapOnceTheyMayAndLeaveAfterTheirPictures) {
  const Ref<Dialog> dialog = OpenAndWaitUntilShown();
  game.Tap(Vec2(0, 0));
  game.Wait(0.1);
  // Being marked to hide is the sign that the tap was accepted; the dialog object itself outlives
  // it.
  ASSERT_EQ(dialog->WillBeHide(), GetParam().takesAnEarlyTap);
  if (!GetParam().takesAnEarlyTap) {
    game.Wait(3);
    game.Tap(Vec2(0, 0));
    game.Wait(0.1);
    ASSERT_TRUE(dialog->WillBeHide()) << "the pictures are all in";
  }
  // The reference turns empty once the dialog is destroyed, so it must still hold here.
  EXPECT_TRUE(dialog) << "the pictures leave first";
  EXPECT_NO_THROW(game.WaitUntil([&] { return !dialog; }, 3));
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
}

INSTANTIATE_TEST_SUITE_P(Each, AboutDialogs,
                         testing::Values(Kind{TypeDialog::KnightsTournamentAbout, true},
                                         Kind{TypeDialog::ArchersTournamentAbout, true},
                                         Kind{TypeDialog::SummerHarvestAbout, true}, Kind{TypeDialog::DigAbout, false},
                                         Kind{TypeDialog::AboutChristmas, false},
                                         Kind{TypeDialog::AboutNewMoon, false}),
                         [](const auto& info) { return std::string(EnumName(info.param.type)); });

}  // namespace
}  // namespace game::ui
