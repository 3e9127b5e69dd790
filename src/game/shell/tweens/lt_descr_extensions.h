#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::shell {

// Questions about several tweens at once.
namespace LTDescrExtensions {

// The longest delay plus duration among them; 0 for none.
float GetMaximumExecutionTime(const std::vector<Tween>& tweens);

}  // namespace LTDescrExtensions

}  // namespace game::shell
