/*
 * Finds when the last of several tweens started together ends: 0.2 + 0.3 and 0 + 0.4 give 0.5.
 */
#include "game/shell/tweens/lt_descr_extensions.h"

#include <algorithm>

namespace game::shell {

float LTDescrExtensions::GetMaximumExecutionTime(const std::vector<Tween>& tweens) {
  float longest = 0;
  for (const Tween& tween : tweens) longest = std::max(longest, tween.DelayTime() + tween.Duration());
  return longest;
}

}  // namespace game::shell
