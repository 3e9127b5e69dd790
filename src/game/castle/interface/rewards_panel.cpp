/*
 * Fills the pop-up with the given rewards, ten sorting orders above the progress panel and on its
 * layer, with a callback that has that panel remove it.
 */
#include "game/castle/interface/rewards_panel.h"

#include "engine/core/class_registry.h"
#include "game/castle/interface/location_progress_panel.h"
#include "game/profile/rewards/rewards.h"

namespace game::castle {
namespace {

constexpr int kViewsOrder = 10;

}  // namespace

REGISTER_CLASS(RewardsPanel);

void RewardsPanel::Init(Ref<LocationProgressPanel> panel, Ref<profile::Rewards> rewards) {
  Fill(*rewards, panel->GetSortingLayer(), panel->GetSortingOrder() + kViewsOrder,
       {panel, [panel] { panel->RemoveRewardsPanel(); }});
}

}  // namespace game::castle
