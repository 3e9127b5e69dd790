/*
 * Moves the virtual clock and opens, closes or defocuses the game. Step, wait and wait-for run
 * frames in the game, whereas pass and date act on the device. Closing needs no counterpart, since
 * session.Game() starts the game again when a later command asks for it.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "drive/command.h"

namespace drive {
namespace {

const Command kStep("step", "[FRAMES]", "Run frames, 60 to a second", [](Session& session, Arguments& arguments) {
  session.Game().Step(static_cast<int>(arguments.NumberOr(1)));
});

const Command kWait("wait", "TIME", "Run frames for that long",
                    [](Session& session, Arguments& arguments) { session.Game().Wait(arguments.Duration()); });

const Command kWaitFor("wait-for", "NAME", "Run frames until the object shows",
                       [](Session& session, Arguments& arguments) { session.Game().WaitFor(arguments.Word()); });

const Command kPass("pass", "TIME", "Let time pass at once, with the game out of focus or closed",
                    [](Session& session, Arguments& arguments) { session.Device().PassTime(arguments.Duration()); });

const Command kDate("date", "[YYYY-MM-DD [HH:MM]]", "Set the device's clock, or print it",
                    [](Session& session, Arguments& arguments) {
                      support::FakeClock& clock = session.Device().Platform().clock;
                      if (arguments.Empty()) return fmt::print("{}\n", clock.LocalNow().ToString());
                      // Takes the rest of the line because date and time are separated by a space.
                      // The clock is set only after parsing succeeds, so a bad date leaves it as
                      // it was.
                      const auto date = platform::DateTime::Parse(arguments.Rest());
                      if (!date) throw std::runtime_error("no such date");
                      clock.SetLocalNow(*date);
                    });

const Command kUnfocus("unfocus", "", "Take the focus away",
                       [](Session& session, Arguments&) { session.Game().LoseFocus(); });

const Command kFocus("focus", "", "Give the focus back",
                     [](Session& session, Arguments&) { session.Game().GainFocus(); });

const Command kQuit("quit", "", "Close the game; the next command that needs it starts it again",
                    [](Session& session, Arguments&) { session.Device().Quit(); });

const Command kRelaunch("relaunch", "", "Close the game and start it again", [](Session& session, Arguments&) {
  session.Device().Quit();
  // Called for its effect alone: asking for the game is what starts it.
  session.Game();
});

}  // namespace
}  // namespace drive
