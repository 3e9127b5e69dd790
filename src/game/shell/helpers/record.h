#pragma once

#include <string>

#include "engine/core/ordered_map.h"

namespace game::shell {

// The form in which a board item, a stored item, an order or a reward travels and is saved: texts by key, in the order
// the keys were first set. `DictionaryExtensions` reads and writes them.
using Record = engine::OrderedMap<std::string, std::string>;

// Counts by key, such as what is left in a generator's pool.
using CountRecord = engine::OrderedMap<std::string, int>;

}  // namespace game::shell
