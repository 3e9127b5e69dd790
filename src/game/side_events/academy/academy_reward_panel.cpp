/*
 * Places a gift's list of contents above the academy's dialog, on the same sorting layer, and has
 * the dialog remove it.
 */
#include "game/side_events/academy/academy_reward_panel.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/side_events/academy/academy_dialog.h"

namespace game::side_events {
namespace {

// Above the dialog's own order.
constexpr int kPanelOrder = 10;
// Above the panel itself: over a dialog of order 3, the panel gets 13 and its views 23.
constexpr int kViewsOrder = 20;

}  // namespace

REGISTER_CLASS(AcademyRewardPanel);

void AcademyRewardPanel::Init(Ref<AcademyDialog> academyDialog, const profile::Rewards& rewardSettings) {
  const std::string& layer = academyDialog->GetSortingLayer();
  Node().Get<Canvas>()->SetLayerAndOrder(layer, academyDialog->GetSortingOrder() + kPanelOrder);
  Fill(rewardSettings, layer, academyDialog->GetSortingOrder() + kViewsOrder,
       {academyDialog, [academyDialog] { academyDialog->RemoveRewardsPanel(); }});
}

}  // namespace game::side_events
