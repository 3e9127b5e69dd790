#include "drive/command.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace drive {
namespace {

const Command kOpen("open", "TYPE", "Open a dialog that needs no arguments, such as Options",
                    [](Session& session, Arguments& arguments) {
                      const std::string name = arguments.Word();
                      const auto type = engine::ParseEnum<game::ui::TypeDialog>(name);
                      if (!type) throw std::invalid_argument("there is no dialog " + name);
                      support::Harness& harness = session.Game();
                      game::Dialogs().OpenDialog(*type);
                      harness.Wait(1);
                    });

const Command kScreen("screen", "ID", "Jump to a screen: 0 the castle, 1 the board, 2 the events",
                      [](Session& session, Arguments& arguments) {
                        const int id = std::stoi(arguments.Word());
                        support::Harness& harness = session.Game();
                        game::App().MainScene()->ScreensController->ChangeScreenById(id, true, false);
                        harness.Step();
                      });

}  // namespace
}  // namespace drive
