/*
 * Turns the command line into the options of one playthrough, runs it and reports how it went. The
 * flags write straight into the options, which are handed over once parsing is done. The outcome
 * goes to standard output, and the exit status tells a script whether the run finished or met a
 * problem.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "autoplay/playthrough.h"

namespace {

void PrintTable(const std::vector<autoplay::Pacing>& table) {
  fmt::print("| Location | Orders | Stars | Energy | Crystals | Frames |\n|---|---|---|---|---|---|\n");
  for (const autoplay::Pacing& row : table) {
    fmt::print("| {} | {} | {} | {} | {} | {} |\n", row.location, row.orders, row.stars, row.energy, row.crystals,
               row.frames);
  }
}

}  // namespace

// The function try block also catches what the set-up throws, so an exception ends in a message
// and a failing status.
int main(int argc, char** argv) try {
  autoplay::Playthrough::Options options;
  bool printTable = false;
  CLI::App flags("Has the bot play Fennimark to its end, without a window and on a virtual clock.",
                 "fennimark-autoplay");
  // Options copy these defaults when they are added, so this has to come before the first
  // add_option for the help to show the default values.
  flags.option_defaults()->always_capture_default();
  flags.add_option("--seed", options.device.seed, "Of the random source");
  flags.add_option("--width", options.device.screenWidth, "Of the screen")->check(CLI::Range(1080, 1536));
  flags.add_option("--until", options.lastLocation, "The last location to play")->check(CLI::PositiveNumber);
  flags.add_option("--time-scale", options.timeScale, "The speed of the animations")->check(CLI::PositiveNumber);
  flags.add_option("--frame-budget", options.frameBudget, "The most frames without a completed order or a build");
  flags.add_flag("--table", printTable, "Print what each location took");
  flags.add_option("--screenshots", options.screenshots, "Picture each finished location, and a failure")
      ->type_name("DIR");
  flags.add_option("--saves", options.saves, "Keep the saved game of each new location, and of a failure")
      ->type_name("DIR");
  flags.add_option("--resume", options.resume, "Start from such a saved game")->check(CLI::ExistingFile);
  flags.add_flag("--verbose", options.device.printLog, "Print the log, with every action of the bot");
  // Returns from main here after --help or a bad flag, before a game is made.
  CLI11_PARSE(flags, argc, argv);

  autoplay::Playthrough playthrough(options);
  const std::optional<std::string> problem = playthrough.Run();
  if (printTable) PrintTable(playthrough.Table());
  // The last row exists because Run adds the first one before its loop. On a failure it names the
  // location where the bot got stuck.
  fmt::print("Seed {}, location {}: {}\n", options.device.seed, playthrough.Table().back().location,
             problem.value_or("finished"));
  return problem ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "fennimark-autoplay: {}\n", error.what());
  return EXIT_FAILURE;
}
