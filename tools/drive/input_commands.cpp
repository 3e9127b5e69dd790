/*
 * Turns lines of input into pointer and keyboard actions on the harness. Tap, double-tap and drag
 * are complete gestures, while press, move and release are the parts of one, with the pointer's
 * state carried from line to line. A slow or winding drag can thus be written as a press, several
 * moves with waits between them, and a release.
 */
#include <stdexcept>

#include "drive/command.h"

namespace drive {
namespace {

const Command kTap("tap", "PLACE", "Press and release",
                   [](Session& session, Arguments& arguments) { session.Game().Tap(arguments.Place()); });

const Command kDoubleTap("double-tap", "PLACE", "Tap twice in quick succession",
                         [](Session& session, Arguments& arguments) { session.Game().DoubleTap(arguments.Place()); });

const Command kDrag("drag", "PLACE PLACE [TIME]", "Press, move and release",
                    [](Session& session, Arguments& arguments) {
                      // The two places are read in separate statements because C++ leaves the
                      // order of evaluating call arguments open; read inside the call, start and
                      // end could change places.
                      const support::Place from = arguments.Place();
                      const support::Place to = arguments.Place();
                      // The time is optional: with no word left after the two places, the
                      // harness's own drag length applies.
                      session.Game().Drag(from, to,
                                          arguments.Empty() ? support::Harness::kDragSeconds : arguments.Duration());
                    });

const Command kPress("press", "PLACE", "Press and hold",
                     [](Session& session, Arguments& arguments) { session.Game().Press(arguments.Place()); });

const Command kMove("move", "PLACE", "Move the pointer",
                    [](Session& session, Arguments& arguments) { session.Game().MoveTo(arguments.Place()); });

const Command kRelease("release", "", "Let go", [](Session& session, Arguments&) { session.Game().Release(); });

const Command kKey("key", "KEY", "Press Escape, Enter, Backspace, Delete, Left, Right, Home, End or SelectAll",
                   [](Session& session, Arguments& arguments) {
                     // An unknown name gives an empty result and is refused before any key is
                     // sent.
                     const auto key = engine::ParseEnum<engine::Key>(arguments.Word());
                     if (!key) throw std::runtime_error("no such key");
                     session.Game().PressKey(*key);
                   });

// Takes the whole rest of the line and not one word, so the text may contain spaces.
const Command kType("type", "TEXT", "Type into the selected field",
                    [](Session& session, Arguments& arguments) { session.Game().Type(arguments.Rest()); });

}  // namespace
}  // namespace drive
