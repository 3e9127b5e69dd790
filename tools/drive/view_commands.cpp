/*
 * Shows what is on the screen, as text or as a picture, and previews templates over it. Each
 * command calls session.Game() before it looks, so a closed game is started first. The
 * descriptions and texts come from free functions that take no harness, which is why that call
 * stands even where its result is not used.
 */
#include <fmt/core.h>

#include "drive/command.h"

namespace drive {
namespace {

// Half of the full height of 2048, so a screenshot is 1024 high unless a scale is given.
constexpr double kDefaultScreenshotScale = 0.5;

const Command kTree("tree", "[NAME]", "Print the visible objects with their positions, sprites and texts",
                    [](Session& session, Arguments& arguments) {
                      support::Harness& game = session.Game();
                      // A name limits the output to that object's tree; without one the whole
                      // screen is described.
                      fmt::print("{}", arguments.Empty() ? support::DescribeScreen()
                                                         : support::DescribeTree(*game.Get(arguments.Word())));
                    });

const Command kTexts("texts", "", "Print the visible texts", [](Session& session, Arguments&) {
  session.Game();
  for (const std::string& text : support::VisibleTexts()) fmt::print("{}\n", text);
});

const Command kPreview("preview", "[PATH]", "Show a template over everything else; without a path, remove it",
                       [](Session& session, Arguments& arguments) {
                         support::Harness& game = session.Game();
                         // Closing comes first in both cases: it clears the way for a new
                         // template, and without a path it is all the command does.
                         game.ClosePreview();
                         if (!arguments.Empty()) game.Preview(arguments.Word());
                       });

const Command kScreenshot("screenshot", "FILE [SCALE]", "Write a PNG; at scale 1 it is 2048 high (default 0.5)",
                          [](Session& session, Arguments& arguments) {
                            const std::string file = arguments.Word();
                            const double scale = arguments.NumberOr(kDefaultScreenshotScale);
                            session.Game().Screenshot(file, static_cast<float>(scale));
                          });

}  // namespace
}  // namespace drive
