#pragma once

#include "engine/core/runtime.h"

namespace engine {

// Options whose asset and baked folders are those of the build that the running program belongs to.
RuntimeOptions OptionsForThisBuild();

}  // namespace engine
