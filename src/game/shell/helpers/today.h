#pragma once

#include "game/prelude.h"

namespace game::shell {

// The device's local date as saved games remember it: "24_12_2026". What happens once a day compares these.
std::string TodayText();

}  // namespace game::shell
