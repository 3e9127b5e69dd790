/*
 * Puts the list of a chest's rewards in front of the dialog that owns it, by taking over that
 * dialog's sorting layer and adding to its order.
 */
#include "game/side_events/journey/castle_journey_reward_panel.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/ui/dialogs/dialog.h"

namespace game::side_events {
namespace {

constexpr int kViewsOrder = 20;

}  // namespace

REGISTER_CLASS(CastleJourneyRewardPanel);

void CastleJourneyRewardPanel::Init(const ui::Dialog& ownerDialog, const profile::Rewards& rewards,
                                    Action removePanel) {
  // Its own canvas lifts it over the items on the board.
  const Ref<Canvas> canvas = Node().GetOrAdd<Canvas>();
  // One below the order given to `Fill`: over a dialog at order 100, the canvas gets 119 and
  // `Fill` gets 120.
  canvas->SetLayerAndOrder(ownerDialog.GetSortingLayer(), ownerDialog.GetSortingOrder() + kViewsOrder - 1);
  Fill(rewards, ownerDialog.GetSortingLayer(), ownerDialog.GetSortingOrder() + kViewsOrder, std::move(removePanel));
}

}  // namespace game::side_events
