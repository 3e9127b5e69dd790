/*
 * Fills a pop-up with reward views, keeps it on the screen and closes it at a press outside.
 * `Fill` comes first: it stores the dismissal callback, builds the views and measures the panel.
 * `Tick` compares each press with that measured size, and the first one outside calls the
 * callback, whose owner removes the pop-up.
 */
#include "game/hud/rewards/rewards_pop_up.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/layout/layout.h"
#include "game/hud/rewards/reward_item.h"
#include "game/profile/rewards/rewards.h"
#include "game/shell/log.h"
#include "game/ui/animation/transition.h"

namespace game::hud {
namespace {

using ChestReward::RewardItem;
using profile::TypeReward;

constexpr float kShowTime = 0.3f;
constexpr float kScreenMargin = 12;

// None for a kind that gifts do not hold.
std::optional<float> ViewScale(TypeReward type) {
  switch (type) {
    case TypeReward::Crystals:
    case TypeReward::Star:
      return 0.7f;
    case TypeReward::Energy:
      return 0.6f;
    case TypeReward::Custom:
      return 0.55f;
    default:
      return std::nullopt;
  }
}

}  // namespace

void RewardsPopUp::Describe(Fields<RewardsPopUp>& fields) {
  fields.Required("_root", &RewardsPopUp::_root);
}

void RewardsPopUp::Fill(const profile::Rewards& rewards, std::string_view layer, int order, Action onDismiss) {
  _onDismiss = std::move(onDismiss);
  ChestReward::AddRewardViews(_rewardItems, rewards, layer, order,
                              [this](TypeReward type) { return CreateItem(type); });
  // The new views change the root's size, so the layout has to be brought up to date before the
  // size is read.
  Layout::RebuildNow(*_root);
  // Measured once, with the scale of this moment. If `Fill` ran while the pop-up was scaled down,
  // the panel would count as too small for both the screen margin and the presses.
  _sizePanel = _root->Size() * _root->WorldScale();
  KeepOnScreen();
}

Ref<RewardItem> RewardsPopUp::CreateItem(TypeReward type) {
  const std::optional<float> scale = ViewScale(type);
  if (!scale) {
    shell::Log::Assert("[RewardsPopUp] No view for {}", EnumName(type));
    // `AddRewardViews` takes null as a kind to leave out and goes on with the next reward.
    return nullptr;
  }
  const Ref<RewardItem> view = RewardItem::Create(type, _root, RewardItem::kPanel);
  view->SetScale(kOne * *scale);
  return view;
}

// The last gift stands at the edge of the screen. Only the body moves, so the tail still points at the gift.
void RewardsPopUp::KeepOnScreen() {
  // With a view 1000 wide and a panel of 300, the centre may go (1000 - 300) / 2 - 12 = 338 to
  // either side of world x zero, so 400 becomes 338. For a panel too wide to fit, the reach is
  // held at zero, which centres it and keeps the bounds of `clamp` in order.
  const float reach = std::max(0.0f, (Camera::VisibleWorldRect().Width() - _sizePanel.x) / 2 - kScreenMargin);
  const Vec2 position = _root->WorldPosition();
  _root->SetWorldPosition({std::clamp(position.x, -reach, reach), position.y});
}

void RewardsPopUp::Show(bool smoothly) {
  ui::Pop(true, smoothly, kShowTime).Scale(_scaleRootLtd, this, kOne);
}

void RewardsPopUp::Hide(bool smoothly, Action onComplete) {
  ui::Pop(false, smoothly, kShowTime).Scale(_scaleRootLtd, this, kZero, std::move(onComplete));
}

void RewardsPopUp::Tick() {
  if (_willBeRemove || !Input::WasPointerPressed()) return;
  // The centre is read at each press, so the tested area follows the panel if it moves.
  const Vec2 centre = _root->WorldPosition();
  if (Rect{centre - _sizePanel / 2, centre + _sizePanel / 2}.Contains(Input::PointerWorldPosition())) return;
  // Set before the callback, so later presses cannot dismiss again while the pop-up is closing.
  _willBeRemove = true;
  _onDismiss();
}

}  // namespace game::hud
