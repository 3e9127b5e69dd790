#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::profile {
class RewardSettings;
}

namespace game::hud {

// Placeholder: answers as when nothing is running.
class DailyTasksRewardItem : public Component {
 public:
  // The tile that suits the reward, set up to show it; none for a kind without a template.
  static Ref<DailyTasksRewardItem> Create(Ref<profile::RewardSettings> /*settings*/, NodeRef /*parent*/) {
    return nullptr;
  }

  void HideCount() {}
  void DisableCanvas() {}
  void SetScaleChecker(float /*scale*/) {}
  void SetScaleRoot(float /*scale*/) {}
  void SetScaleRoot(float /*scale*/, float /*time*/, float /*delay*/, Action /*onComplete*/, Ease /*ease*/) {}
  void SetAlpha(float /*alpha*/) {}
  void SetAlpha(float /*alpha*/, float /*time*/, float /*delay*/, Action /*onComplete*/, Ease /*ease*/) {}
};

}  // namespace game::hud
