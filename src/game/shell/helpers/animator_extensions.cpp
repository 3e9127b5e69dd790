/*
 * Adds up the clip lengths of an animator and starts tweens of its speed.
 */
#include "game/shell/helpers/animator_extensions.h"

#include <algorithm>

namespace game::shell {

float AnimatorExtensions::GetLenghtAnimation(Ref<Animator> animator, const std::vector<std::string>& names) {
  float length = 0;
  for (auto name = names.begin(); name != names.end(); ++name) {
    // Searches only the names before this one, so a repeated name counts once: "a", "b", "a" gives
    // a plus b.
    const bool isRepeated = std::find(names.begin(), name, *name) != name;
    if (!isRepeated) length += animator->ClipLength(*name);
  }
  return length;
}

Tween AnimatorExtensions::ChangeSpeed(Ref<Animator> animator, float to, float time) {
  return Tween::Value(animator, animator->Speed(), to, time, {animator.Get(), &Animator::SetSpeed});
}

}  // namespace game::shell
