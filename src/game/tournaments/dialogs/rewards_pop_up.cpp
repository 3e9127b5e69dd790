/*
 * Builds the views for a list of rewards, grows them from nothing and, on a press outside, shrinks
 * and destroys the bubble. Open measures the panel at full size before scaling it down, and Tick
 * tests presses against that size. Removal goes one way: the first call sets a flag, and later
 * ones return.
 */
#include "game/tournaments/dialogs/rewards_pop_up.h"

#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "engine/ui/layout/layout.h"
#include "game/hud/rewards/reward_item.h"
#include "game/ui/animation/transition.h"

namespace game::tournaments {
namespace {

using hud::ChestReward::RewardItem;
using profile::TypeReward;

constexpr float kPopTime = 0.3f;
constexpr float kCrystalScale = 0.7f;
constexpr float kEnergyScale = 0.6f;
constexpr float kItemScale = 0.55f;

}  // namespace

REGISTER_CLASS(KnightsTournamentRewardsPanel);
REGISTER_CLASS(ArchersTournamentRewardPanel);

void RewardsPopUp::Describe(Fields<RewardsPopUp>& fields) {
  fields.Base<SortedView>();
  fields.Required("_root", &RewardsPopUp::_root);
}

void RewardsPopUp::Open(const hud::ChestReward::RewardList& rewards, int viewsOrder) {
  Node().SetLocalPosition(kZero);
  hud::ChestReward::AddRewardViews(_rewardItems, rewards, GetSortingLayer(), viewsOrder,
                                   [this](TypeReward type) { return CreateItem(type); });
  // The rebuild sizes the root for its new views. That size must be read before the scale drops to
  // zero, or the press area would be empty.
  Layout::RebuildNow(*_root);
  _sizePanel = _root->Size() * _root->WorldScale();
  _root->SetLocalScale(kZero);
  ui::Pop(true, true, kPopTime).Scale(_scaleRootLtd, _root, kOne);
}

Ref<RewardItem> RewardsPopUp::CreateItem(TypeReward type) {
  if (!hud::ChestReward::IsPrizeKind(type)) return nullptr;
  const Ref<RewardItem> view = RewardItem::Create(type, _root, RewardItem::kPanel);
  const float amountScale = type == TypeReward::Crystals ? kCrystalScale : kEnergyScale;
  view->SetScale(kOne * (type == TypeReward::Custom ? kItemScale : amountScale));
  return view;
}

void RewardsPopUp::Remove() {
  if (std::exchange(_willBeRemove, true)) return;
  ui::Pop(false, true, kPopTime).Scale(_scaleRootLtd, _root, kZero, {this, [this] { Destroy(Node()); }});
}

void RewardsPopUp::Tick() {
  if (!Input::WasPointerPressed()) return;
  const Vec2 centre = _root->WorldRect().Center();
  // With a centre of (10, 5) and a size of (4, 2) this spans (8, 4) to (12, 6), even while the
  // root is still growing.
  const Rect area{centre - _sizePanel / 2, centre + _sizePanel / 2};
  if (!area.Contains(Input::PointerWorldPosition())) Remove();
}

}  // namespace game::tournaments
