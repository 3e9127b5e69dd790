/*
 * Reads commands from standard input and runs them one by one against a single session. Options
 * are parsed first, then the session is made and its device is given a language, country and
 * prompter, and then the loop hands each line to Run(), which finds the command by name in
 * Command::All(). A failing line is reported and the loop goes on, so one bad command does not end
 * the script. Command errors and problems the harness reports meet in one flag, which decides the
 * exit status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/command.h"

namespace {

std::string CommandHelp() {
  std::string help = "Commands, one a line on standard input (# starts a comment line):\n";
  // Built from the same table that Run() searches, so the help lists exactly the commands that can
  // be run. Name and usage are padded to 30 characters to line up the descriptions.
  for (const auto& [name, command] : drive::Command::All()) {
    help += fmt::format("  {:<30}{}\n", name + " " + command.usage, command.help);
  }
  return help +
         "\nA PLACE is X,Y (from the centre, y up) or a NAME. A NAME is that of a visible object, with any of its\n"
         "ancestors before it to tell it from others: ExitDialog/OkButton. A TIME is in seconds, or 10m, 2h, 3d.\n"
         "The exit status is 1 when a command failed or the game logged an error.";
}

void Run(drive::Session& session, const std::string& line) {
  drive::Arguments arguments(line);
  if (arguments.Empty()) return;
  const std::string name = arguments.Word();
  // Tested on the first word, so both "# note" and "#note" are comments.
  if (name.starts_with('#')) return;

  const auto command = drive::Command::All().find(name);
  if (command == drive::Command::All().end()) throw std::runtime_error("no such command; see --help");
  command->second.body(session, arguments);
  // Checked after the body has run, so extra words are reported but the command's effect stays:
  // "tap 0,0 5" taps and then fails on the 5.
  if (!arguments.Empty()) throw std::runtime_error("not understood: " + arguments.Rest());
}

}  // namespace

int main(int argc, char** argv) try {
  support::Harness::Options options;
  std::string locale = "en_US";
  bool developer = false;
  bool blank = false;
  CLI::App flags("Plays Fennimark without a window, on a fresh save and a virtual clock.", "fennimark-drive");
  flags.add_option("--seed", options.seed, "Of the random source");
  flags.add_option("--width", options.screenWidth, "Of the screen, which is 2048 high")->check(CLI::Range(1080, 1536));
  flags.add_option("--language", locale, "Such as de, or de_DE to set the country too")->type_name("CODE");
  flags.add_flag("--developer", developer, "Add the device to the developer list");
  flags.add_flag("--blank", blank, "Start the engine without the game, to preview templates that do not need it");
  flags.add_flag("--verbose", options.printLog, "Print the game's messages, not only its errors");
  flags.footer(CommandHelp());
  CLI11_PARSE(flags, argc, argv);

  bool failed = false;
  // Standard output is flushed first, so that what a command printed appears before its error when
  // both streams go to the same place.
  const auto fail = [&failed](const std::string& problem) {
    std::fflush(stdout);
    fmt::print(stderr, "error: {}\n", problem);
    failed = true;
  };
  // Has to be set before the session is made from these options.
  options.onProblem = fail;

  drive::Session session(options, blank);
  support::FakePlatform& device = session.Device().Platform();
  device.device.language = platform::LanguageOfLocale(locale);
  device.device.country = platform::CountryOfLocale(locale);
  device.prompter.answer = support::FakePrompter::Answer::OnScreen;
  if (developer) session.Device().MakeDeveloper();

  // The flush is the loop's step, so it also follows a failed line; a program reading through a
  // pipe gets each command's output before it sends the next.
  for (std::string line; std::getline(std::cin, line); std::fflush(stdout)) {
    try {
      Run(session, line);
    } catch (const std::exception& error) {
      fail(line + ": " + error.what());
    }
  }
  // Closed before the flag is read, so a problem reported while closing still makes the status 1.
  session.Device().Quit();
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "fennimark-drive: {}\n", error.what());
  return EXIT_FAILURE;
}
