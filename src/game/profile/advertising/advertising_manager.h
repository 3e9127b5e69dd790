#pragma once

#include "game/prelude.h"

namespace game::profile {

// Placeholder: answers as when nothing is running.
class AdvertisingManager : public Object {
 public:
  Event<> OnChangeVisibleBanner;
  void OnUpdate() {}
  void OnGameFocus(bool /*hasFocus*/) {}
  bool IsRewardedAdReady() const { return false; }
  bool IsBannerShownNow() const { return false; }
  Vec2 GetSizeBanner() const { return {}; }
};

}  // namespace game::profile
