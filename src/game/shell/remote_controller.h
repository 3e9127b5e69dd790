#pragma once

#include <algorithm>

#include "game/prelude.h"

namespace game::shell {

// The list of the developers' own devices, on which the cheats are offered.
class RemoteController {
 public:
  explicit RemoteController(std::vector<std::string> cheaters) : _cheaters(std::move(cheaters)) {}

  bool CheckIsCheater(std::string_view key) const { return std::ranges::count(_cheaters, key) > 0; }

 private:
  std::vector<std::string> _cheaters;
};

}  // namespace game::shell
