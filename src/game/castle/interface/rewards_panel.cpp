#include "game/castle/interface/rewards_panel.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/layout/layout.h"
#include "game/castle/interface/location_progress_panel.h"
#include "game/hud/rewards/reward_item.h"
#include "game/profile/rewards/rewards.h"
#include "game/shell/log.h"
#include "game/ui/animation/transition.h"

namespace game::castle {
namespace {

using hud::ChestReward::RewardItem;
using profile::TypeReward;

constexpr float kShowTime = 0.3f;
constexpr int kViewsOrder = 10;
constexpr float kScreenMargin = 12;

// None for a kind that gifts do not hold.
std::optional<float> ViewScale(TypeReward type) {
  switch (type) {
    case TypeReward::Crystals:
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

REGISTER_CLASS(RewardsPanel);

void RewardsPanel::Describe(Fields<RewardsPanel>& fields) {
  fields.Required("_root", &RewardsPanel::_root);
}

void RewardsPanel::Init(Ref<LocationProgressPanel> panel, Ref<profile::Rewards> rewards) {
  _locationProgressPanel = panel;
  BuildRewardItems(*rewards);
  KeepOnScreen();
}

void RewardsPanel::BuildRewardItems(const profile::Rewards& rewards) {
  hud::ChestReward::AddRewardViews(_rewardItems, rewards, _locationProgressPanel->GetSortingLayer(),
                                   _locationProgressPanel->GetSortingOrder() + kViewsOrder,
                                   [this](TypeReward type) { return CreateItem(type); });
  Layout::RebuildNow(*_root);
  _sizePanel = _root->Size() * _root->WorldScale();
}

Ref<RewardItem> RewardsPanel::CreateItem(TypeReward type) {
  const std::optional<float> scale = ViewScale(type);
  if (!scale) {
    shell::Log::Assert("[RewardsPanel] No view for {}", EnumName(type));
    return nullptr;
  }
  const Ref<RewardItem> view = RewardItem::Create(type, _root, RewardItem::kPanel);
  view->SetScale(kOne * *scale);
  return view;
}

// The last gift stands at the edge of the screen. Only the body moves, so the tail still points at the gift.
void RewardsPanel::KeepOnScreen() {
  const float reach = std::max(0.0f, (Camera::VisibleWorldRect().Width() - _sizePanel.x) / 2 - kScreenMargin);
  const Vec2 position = _root->WorldPosition();
  _root->SetWorldPosition({std::clamp(position.x, -reach, reach), position.y});
}

void RewardsPanel::Show(bool smoothly) {
  ui::Pop(true, smoothly, kShowTime).Scale(_scaleRootLtd, this, kOne);
}

void RewardsPanel::Hide(bool smoothly, Action onComplete) {
  ui::Pop(false, smoothly, kShowTime).Scale(_scaleRootLtd, this, kZero, std::move(onComplete));
}

void RewardsPanel::Tick() {
  if (_willBeRemove || !Input::WasPointerPressed()) return;
  const Vec2 centre = _root->WorldPosition();
  if (Rect{centre - _sizePanel / 2, centre + _sizePanel / 2}.Contains(Input::PointerWorldPosition())) return;
  _willBeRemove = true;
  _locationProgressPanel->RemoveRewardsPanel();
}

}  // namespace game::castle
