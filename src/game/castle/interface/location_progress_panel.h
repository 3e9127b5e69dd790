#pragma once

#include "game/castle/interface/hud_panel.h"

namespace game::profile {
class Rewards;
}
namespace game::ui {
class ProgressFilledRounded;
}

namespace game::castle {

class GiftItem;
class RewardsPanel;

// Shows how far the location is built, with the gifts that lie along the way. The gifts are paid by the locations
// controller; this only shows their state and what they hold.
class LocationProgressPanel : public HudPanel {
 public:
  static void Describe(Fields<LocationProgressPanel>& fields);

  void Init();
  Ref<SceneObject> CastleIcon() const { return _castleIcon; }

  void UpdateProgress(bool smoothly);
  void UpdateRewards(bool smoothly);
  // The gift of that very pack. Any other pack is an assertion, and gives none.
  Ref<GiftItem> GetGiftItemByRewards(Ref<profile::Rewards> rewards) const;

  // Only one gift's contents are shown at a time.
  void OpenRewardsPanel(const GiftItem& gift);
  void RemoveRewardsPanel();

 private:
  void BuildGifts();
  void RebuildRewards();

  Ref<ui::ProgressFilledRounded> _progressFilled;
  Ref<ui::ProgressLabel> _progressLabel;
  Ref<SceneObject> _rewardsContainer;
  Ref<GiftItem> _finalGiftItem;
  Ref<SceneObject> _castleIcon;
  std::vector<Ref<GiftItem>> _giftItems;
  Ref<RewardsPanel> _rewardsPanel;
};

}  // namespace game::castle
