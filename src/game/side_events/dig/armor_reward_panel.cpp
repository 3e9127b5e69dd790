/*
 * Fills a rewards pop-up on the dialog's sorting layer, 20 orders above the dialog, and passes it
 * a callback through which the dialog removes the panel.
 */
#include "game/side_events/dig/armor_reward_panel.h"

#include "engine/core/class_registry.h"
#include "game/profile/rewards/rewards.h"
#include "game/side_events/dig/armor_dialog.h"

namespace game::side_events {
namespace {

constexpr int kViewsOrder = 20;

}  // namespace

REGISTER_CLASS(ArmorRewardPanel);

void ArmorRewardPanel::Init(Ref<ArmorDialog> dialog, Ref<profile::Rewards> rewards) {
  Fill(*rewards, dialog->GetSortingLayer(), dialog->GetSortingOrder() + kViewsOrder,
       {dialog, [dialog] { dialog->RemoveRewardsPanel(); }});
}

}  // namespace game::side_events
