/*
 * Reads the command line into launch options, runs the game and turns the outcome into an exit
 * code. The validators run inside the parse, so their complaints arrive at the same handlers as
 * other mistakes in the flags.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>

#include "platform/desktop/desktop_game.h"
#include "platform/desktop/start_failure.h"
#include "platform/device.h"

namespace {

constexpr int kSmallestWindowSide = 100;
constexpr int kLargestWindowSide = 16384;
// Differs from EXIT_FAILURE on the usual platforms, so a script can tell a wrong flag from a
// failed start.
constexpr int kUsageExitCode = 2;

platform::desktop::WindowSize ParseWindowSize(const std::string& text) {
  platform::desktop::WindowSize size;
  // Set only once both numbers have been read. "540x960" gives 7, its full length; "540x960px"
  // also gives 7 but has 9 characters, and "540" leaves 0, so both are refused.
  int end = 0;
  // NOLINTNEXTLINE(cert-err34-c): the widths keep each side small, and the end shows whether all of it was read
  std::sscanf(text.c_str(), "%5dx%5d%n", &size.width, &size.height, &end);
  if (static_cast<size_t>(end) != text.size() || std::min(size.width, size.height) < kSmallestWindowSide ||
      std::max(size.width, size.height) > kLargestWindowSide) {
    throw CLI::ValidationError("--window", fmt::format("expected a size such as 540x960, each side from {} to {}",
                                                       kSmallestWindowSide, kLargestWindowSide));
  }
  return size;
}

// CLI11 takes an empty answer as approval and any other as the error message.
std::string CheckLanguageCode(const std::string& code) {
  // Cuts off region and encoding for the check: "de_DE.UTF-8" is judged by "de". Without a
  // separator the whole code is judged.
  const std::string language = code.substr(0, code.find_first_of("_-."));
  const bool wellFormed =
      language.size() == 2 && std::ranges::all_of(language, [](unsigned char c) { return std::isalpha(c); });
  return wellFormed ? "" : "expected a two-letter code such as en or de";
}

}  // namespace

// Only a mistake in this list of flags could throw outside the try, and the first launch would show it.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  platform::desktop::LaunchOptions options;
  CLI::App flags("Fennimark: merge, build, and bring a castle back to life.", "fennimark");
  flags.set_version_flag("--version", fmt::format("Fennimark {}", platform::kApplicationVersion));
  flags.add_option("--data-dir", options.dataFolder, "Keep the saved game in this folder")->type_name("DIR");
  flags
      .add_option_function<std::string>(
          "--window", [&](const std::string& text) { options.windowSize = ParseWindowSize(text); },
          "Open the window at this size")
      ->type_name("WxH");
  flags.add_option("--language", options.language, "In place of the system language: en, de, fr, es, pt, ru or ja")
      ->type_name("CODE")
      ->check(CheckLanguageCode);
  flags.add_flag("--developer", options.developer, "Add this device to the developer list");
  flags.add_option("--editor", options.scene, "Open a layout editor in place of the game")
      ->type_name("board|locker")
      ->transform(CLI::Transformer({{"board", "EditorScene"}, {"locker", "EditorLockerScene"}}).description(""));

  try {
    flags.parse(argc, argv);
    if (!platform::desktop::Play(options)) return EXIT_FAILURE;
  } catch (const CLI::Success& request) {
    return flags.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "fennimark: {} (see --help)\n", error.what());
    return kUsageExitCode;
  } catch (const std::exception& error) {
    fmt::print(stderr, "fennimark: {}\n", error.what());
    platform::desktop::ShowStartFailure(error);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
