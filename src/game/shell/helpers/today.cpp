/*
 * Joins the local day, month and year without leading zeros, as in "5_3_2026".
 */
#include "game/shell/helpers/today.h"

#include <fmt/format.h>

#include "platform/clock.h"
#include "platform/services.h"

namespace game::shell {

std::string TodayText() {
  const platform::DateTime now = platform::Get().clock.LocalNow();
  return fmt::format("{}_{}_{}", now.Day(), now.Month(), now.Year());
}

}  // namespace game::shell
