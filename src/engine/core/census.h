#pragma once

#include <cstddef>

namespace engine {

// How many `Object`s exist. A count that grows with each repetition of something shows a leak.
size_t CountLiveObjects();

}  // namespace engine
