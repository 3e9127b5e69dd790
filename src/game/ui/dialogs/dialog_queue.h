#pragma once

#include "game/prelude.h"

namespace game::ui {

// An opener that waits for the screen to be free of dialogs.
struct DialogQueue {
  // The families. When a dialog closes, the waiting openers of its own family go first.
  static constexpr std::string_view daily_tasks = "daily_tasks";
  static constexpr std::string_view academy = "academy";
  static constexpr std::string_view knights_tournament = "knights_tournament";
  static constexpr std::string_view summer_harvest = "summer_harvest";
  static constexpr std::string_view christmas = "christmas";
  static constexpr std::string_view archer_tournament = "archer_tournament";
  static constexpr std::string_view crafts_fair = "crafts_fair";
  static constexpr std::string_view easter_preparations = "easter_preparations";
  static constexpr std::string_view minstrel_festival = "minstrel_festival";
  static constexpr std::string_view jumping_contest_tournament = "jumping_contest_tournament";
  static constexpr std::string_view fools_king = "fools_king";
  static constexpr std::string_view dig = "dig";
  static constexpr std::string_view new_moon = "new_moon";
  static constexpr std::string_view halloween = "halloween";
  static constexpr std::string_view castle_journey = "castle_journey";

  std::string marker;
  // True when it has used its turn; false lets the next opener run at once.
  Delegate<bool()> action;
};

}  // namespace game::ui
