#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/scene/scene.h"

// What nearly every header of the game needs. The engine's names are used unqualified throughout the game.
namespace game {
using namespace engine;
}
