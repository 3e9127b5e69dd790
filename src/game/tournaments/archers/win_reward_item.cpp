/*
 * Draws one milestone of the track, with a small picture of its chest, the total of wins it takes
 * and a check mark, and plays the moment it is reached. `Init` builds the chest, so it has to run
 * before `SetSortingLayerAndOrder`, which otherwise has no chest to place. The taken flag starts
 * as true, so `PlayTakeAnimation` does nothing until `SetNoTakenState` has been called.
 */
#include "game/tournaments/archers/win_reward_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/board/items/item.h"
#include "game/board/settings/item_settings.h"
#include "game/orders/views/view_helpers.h"
#include "game/profile/rewards/reward_settings.h"
#include "game/profile/rewards/rewards.h"
#include "game/shell/audio/sound_manager.h"
#include "game/tournaments/archers/archers_tournament_settings.h"
#include "game/ui/animation/transition.h"

namespace game::tournaments {
namespace {

// Above the milestone's own order.
constexpr int kChestOrder = 10;
// Higher than the chest's offset, so that the check mark is drawn over the chest.
constexpr int kCheckerOrder = 20;

constexpr float kChestScale = 0.6f;
constexpr float kCheckerTime = 0.4f;
constexpr float kGhostDelay = 0.5f;
constexpr float kGhostFadeTime = 1.8f;
constexpr float kGhostRiseTime = 1;
constexpr float kGhostRise = 100;
constexpr float kGhostGrowth = 1.25f;
constexpr float kGhostShrinkTime = 0.2f;

}  // namespace

REGISTER_CLASS(WinRewardItem);

void WinRewardItem::Describe(Fields<WinRewardItem>& fields) {
  fields.Required("_chestDummy", &WinRewardItem::_chestDummy);
  fields.Required("_separator", &WinRewardItem::_separator);
  fields.Required("_countText", &WinRewardItem::_countText);
  fields.Required("_checkerObject", &WinRewardItem::_checkerObject);
  fields.Required("_checkerCanvas", &WinRewardItem::_checkerCanvas);
  fields.Required("_canvas", &WinRewardItem::_canvas);
}

// The number shown is the running total, not the milestone's own `countWin`. The separator is
// switched off for the last milestone, which has no neighbour after it.
void WinRewardItem::Init(const ArchersTournamentWin& win) {
  const auto& settings = ArchersTournamentSettings::Instance();
  _countWin = settings.GetCountWinToReward(win);
  _countText->SetText(std::to_string(_countWin));
  _separator->SetActive(!settings.IsMainWinReward(win));
  if (!win.rewards || win.rewards->rewards.empty()) return;
  // Only the first reward can supply the chest. If it is not an item, `_chestSettings` and
  // `_chest` stay null, and the number and check mark work without them.
  if (const auto first = win.rewards->rewards.front().As<profile::RewardItemSettings>()) {
    _chestSettings = first->GetItemSettings();
    _chest = CreateChest(_chestDummy);
  }
}

// Shared by the milestone's own chest and by the ghost. Returns null when there are no chest
// settings or no picture could be made, so callers test the result.
Ref<board::Item> WinRewardItem::CreateChest(Ref<SceneObject> parent) const {
  const Ref<board::Item> chest =
      _chestSettings ? orders::CreateItemPicture(_chestSettings->GetSerializeData(), parent) : nullptr;
  if (!chest) return nullptr;
  chest->Node().SetLocalPosition(kZero);
  chest->Node().SetLocalScale(kChestScale);
  return chest;
}

void WinRewardItem::SetSortingLayerAndOrder(std::string_view layer, int order) {
  _canvas->SetLayerAndOrder(layer, order);
  if (_chest) _chest->SetSortingLayerAndOrder(layer, order + kChestOrder);
  _checkerCanvas->SetLayerAndOrder(layer, order + kCheckerOrder);
}

void WinRewardItem::SetTakenState() {
  _isTaken = true;
  SetCheckerShown(true, false);
}

void WinRewardItem::SetNoTakenState() {
  _isTaken = false;
  SetCheckerShown(false, false);
}

// Hiding scales the mark down to zero and leaves its object active.
void WinRewardItem::SetCheckerShown(bool isShown, bool smoothly) {
  ui::Pop(isShown, smoothly, kCheckerTime).Scale(_scaleCheckerLtd, _checkerObject, isShown ? kOne : kZero);
}

void WinRewardItem::PlayTakeAnimation() {
  // The flag is set before the animation begins, so a second call during it returns here and makes
  // no second ghost.
  if (std::exchange(_isTaken, true)) return;
  shell::PlayCue("buy_crystal");

  // The ghost is a sibling of the dummy with the same position and scale, so it starts exactly
  // over the real chest, which stays in place. Its `CanvasGroup` lets one alpha tween fade the
  // whole picture.
  const Ref<SceneObject> ghost = SceneObject::Create("Ghost", _chestDummy->Parent());
  ghost->SetLocalPosition(_chestDummy->LocalPosition());
  ghost->SetLocalScale(_chestDummy->LocalScale());
  ghost->Add<CanvasGroup>();
  if (const Ref<board::Item> chest = CreateChest(ghost)) {
    // The new picture does not get the order given to `_chest` earlier, so it is read back from
    // the milestone's canvas.
    chest->SetSortingLayerAndOrder(_canvas->Layer(), _canvas->Order() + kChestOrder);
  }

  // Runs when the rise ends, at 0.5 + 1 = 1.5 seconds: the check mark pops in while the ghost
  // shrinks for 0.2 seconds and is then destroyed. That is at about 1.7 seconds, before the fade's
  // full time of 0.5 + 1.8 = 2.3 is up.
  const auto finish = [this, ghost] {
    SetCheckerShown(true, true);
    Tween::Scale(ghost, 0, kGhostShrinkTime).Ease(Ease::InBack).OnComplete({ghost, [ghost] { Destroy(*ghost); }});
  };
  Tween::Alpha(ghost, 0, kGhostFadeTime).Delay(kGhostDelay).Ease(Ease::OutBack);
  Tween::Scale(ghost, ghost->LocalScale() * kGhostGrowth, kGhostRiseTime).Delay(kGhostDelay);
  Tween::MoveLocalY(ghost, ghost->LocalPosition().y + kGhostRise, kGhostRiseTime)
      .Delay(kGhostDelay)
      .Ease(Ease::OutBack)
      .OnComplete({this, finish});
}

}  // namespace game::tournaments
