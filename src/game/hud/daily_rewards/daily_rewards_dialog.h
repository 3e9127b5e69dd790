#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {
class TapToContinue;
}

namespace game::hud {

class DailyRewardsItem;

// The gift calendar. A tap anywhere takes today's gift, and is the only way to close it.
class DailyRewardsDialog : public ui::Dialog {
 public:
  static void Describe(Fields<DailyRewardsDialog>& fields);

  void Init() override;
  // While a gift is there to be taken today.
  bool CanOpenAlone() const override;
  void TakeRewards();

 private:
  void Tick() override;
  void OnShownComplete() override;

  void BuildRewardItems();
  void UpdateCheckClick();
  std::vector<Ref<DailyRewardsItem>> GetAvailableDailyRewardItems() const;

  // One for each day, in order.
  std::vector<Ref<DailyRewardsItem>> _dailyRewardsItems;
  Ref<ui::TapToContinue> _tapToContinue;
};

}  // namespace game::hud
