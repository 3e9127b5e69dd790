/*
 * Fills a row with reward views, keeps them sorted just above the panel, and plays their
 * collecting animation. Init hands CreateItem to the shared reward code as the factory for single
 * views. The views are kept in _rewardItems, which the sorting overrides and PlayTakeRewards then
 * work on.
 */
#include "game/tournaments/jumping/jumping_contest_tournament_reward_panel.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/ui/layout/layout.h"
#include "game/hud/rewards/reward_item.h"
#include "game/shell/log.h"

namespace game::tournaments {
namespace {

using hud::ChestReward::RewardItem;

// Above the panel's own order.
constexpr int kViewsOrder = 5;

}  // namespace

REGISTER_CLASS(JumpingContestTournamentRewardPanel);

void JumpingContestTournamentRewardPanel::Describe(Fields<JumpingContestTournamentRewardPanel>& fields) {
  fields.Base<SortedView>();
  fields.Required("_root", &JumpingContestTournamentRewardPanel::_root);
}

void JumpingContestTournamentRewardPanel::Init(const hud::ChestReward::RewardList& rewards, int splitter) {
  // A splitter of 0 or less counts as 1, which leaves the amounts whole and avoids a division by
  // zero.
  hud::ChestReward::AddRewardViews(
      _rewardItems, rewards, GetSortingLayer(), GetSortingOrder() + kViewsOrder,
      [this](profile::TypeReward type) { return CreateItem(type); }, std::max(splitter, 1));
  Layout::RebuildNow(*_root);
}

Ref<RewardItem> JumpingContestTournamentRewardPanel::CreateItem(profile::TypeReward type) {
  if (!hud::ChestReward::IsPrizeKind(type)) {
    shell::Log::Assert("[JumpingContestTournamentRewardPanel] No view for {}", EnumName(type));
    return nullptr;
  }
  // Other prize kinds need a prefab named exactly like their enum value; the one for crystals has
  // a singular name.
  const std::string name = type == profile::TypeReward::Crystals ? "Crystal" : EnumName(type);
  const auto view = Assets::Instantiate<RewardItem>("Dialogs/JumpingContestTournament/RewardItems/" + name, _root);
  view->SetPlace(RewardItem::kPanel);
  return view;
}

void JumpingContestTournamentRewardPanel::PlayTakeRewards(Action onComplete) {
  hud::ChestReward::PlayTakeAnimations(_rewardItems, std::move(onComplete));
}

void JumpingContestTournamentRewardPanel::SetSortingLayer(std::string_view layer) {
  SortedView::SetSortingLayer(layer);
  for (const Ref<RewardItem>& view : _rewardItems) view->SetSortingLayer(layer);
}

void JumpingContestTournamentRewardPanel::SetSortingOrder(int order) {
  SortedView::SetSortingOrder(order);
  // The same offset as in Init, so the views stay above the panel when its order changes.
  for (const Ref<RewardItem>& view : _rewardItems) view->SetSortingOrder(order + kViewsOrder);
}

}  // namespace game::tournaments
