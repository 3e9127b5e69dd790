/*
 * Fills a reward bubble and grows it into view; once it has shrunk away, it destroys its own node.
 */
#include "game/tournaments/dialogs/prize_pop_up.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/profile/rewards/rewards.h"

namespace game::tournaments {

REGISTER_CLASS(KnightsTournamentRewardsPanel);
REGISTER_CLASS(ArchersTournamentRewardPanel);

void PrizePopUp::Describe(Fields<PrizePopUp>& fields) {
  fields.Base<RewardsPopUp>();
  fields.Required("_canvas", &PrizePopUp::_canvas);
}

void PrizePopUp::Open(const hud::ChestReward::RewardList& rewards, std::string_view layer, int order, int viewsOrder) {
  _canvas->SetLayerAndOrder(layer, order);
  profile::Rewards pack;
  pack.rewards = rewards;
  Fill(pack, layer, viewsOrder, {this, &PrizePopUp::Remove});
  // Hidden without animation first, so that Show grows the bubble from nothing and not from the
  // state it was created in.
  Hide(false);
  Show(true);
}

void PrizePopUp::Remove() {
  Hide(true, {this, [this] { Destroy(Node()); }});
}

}  // namespace game::tournaments
