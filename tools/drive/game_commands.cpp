/*
 * Commands that take the game straight to a dialog, a screen, a conversation or the list of
 * locations, without tapping through to it. Each handler reads its argument, if it has one, then
 * calls session.Game() and only after that uses the game's global accessors. It ends by running
 * frames through the harness, so the next command meets the result and not the moment of the
 * request. A name that leads nowhere is thrown as an error that repeats it.
 */
#include "drive/command.h"
#include "game/castle/story/persons_dialog_content.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace drive {
namespace {

const Command kOpen("open", "TYPE", "Open a dialog that needs no arguments, such as Options",
                    [](Session& session, Arguments& arguments) {
                      const std::string name = arguments.Word();
                      // The name is checked before the game is asked for, so a misspelt dialog
                      // fails without touching the game.
                      const auto type = engine::ParseEnum<game::ui::TypeDialog>(name);
                      if (!type) throw std::invalid_argument("there is no dialog " + name);
                      support::Harness& harness = session.Game();
                      // A known type can still fail to open, and that gets a message of its own,
                      // apart from the unknown name above.
                      if (!game::Dialogs().OpenDialog(*type)) {
                        throw std::invalid_argument("the dialog " + name + " has nothing to show here");
                      }
                      harness.Wait(1);
                    });

const Command kScreen("screen", "ID", "Jump to a screen: 0 the castle, 1 the board, 2 the events",
                      [](Session& session, Arguments& arguments) {
                        // std::stoi throws when the word does not start with a number, which ends
                        // the command before the screen changes.
                        const int id = std::stoi(arguments.Word());
                        support::Harness& harness = session.Game();
                        game::App().MainScene()->ScreensController->ChangeScreenById(id, true, false);
                        harness.Step();
                      });

const Command kTalk("talk", "PATH", "Play a conversation, such as Locations/Location_01/Dialogs/after_1_gate",
                    [](Session& session, Arguments& arguments) {
                      const std::string path = arguments.Word();
                      support::Harness& harness = session.Game();
                      // Loaded after session.Game() and checked before use, so a wrong path is
                      // reported and no dialog is opened with empty content.
                      const auto content = engine::Assets::Load<game::castle::PersonsDialogContent>(path);
                      if (!content) throw std::invalid_argument("there is no conversation " + path);
                      game::App().MainScene()->OpenPersonsDialog(content, 0, {});
                      harness.Wait(1);
                    });

const Command kLocations("locations", "", "Open the list of the locations", [](Session& session, Arguments&) {
  support::Harness& harness = session.Game();
  game::Dialogs().OpenViewLocationsDialog(0, -1, "");
  harness.Wait(2);
});

}  // namespace
}  // namespace drive
