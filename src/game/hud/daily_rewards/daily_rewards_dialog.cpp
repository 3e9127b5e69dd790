/*
 * Runs the gift calendar from opening to claim. Init numbers the cards and sets their drawing
 * order, Tick watches for a pointer release, and TakeRewards claims today's card, resets a
 * finished cycle and hides the dialog when the tiles have flown off.
 */
#include "game/hud/daily_rewards/daily_rewards_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "game/hud/daily_rewards/daily_rewards.h"
#include "game/hud/daily_rewards/daily_rewards_item.h"
#include "game/hud/rewards/tile_helpers.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"
#include "game/ui/widgets/tap_to_continue.h"

namespace game::hud {
namespace {

// Above the dialog's own order.
constexpr int kRewardOrder = 50;
constexpr float kHintTime = 0.2f;

}  // namespace

REGISTER_CLASS(DailyRewardsDialog);

void DailyRewardsDialog::Describe(Fields<DailyRewardsDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_dailyRewardsItems", &DailyRewardsDialog::_dailyRewardsItems);
  fields.Required("_tapToContinue", &DailyRewardsDialog::_tapToContinue);
}

bool DailyRewardsDialog::CanOpenAlone() const {
  return Player().DailyRewards().GetAvailableRewardId() >= 0;
}

void DailyRewardsDialog::Init() {
  BuildRewardItems();
  _tapToContinue->Hide(false);
}

void DailyRewardsDialog::BuildRewardItems() {
  for (int id = 0; const Ref<DailyRewardsItem>& card : _dailyRewardsItems) {
    // Init creates the tiles, so it must come before the sorting calls, which reach only tiles
    // that exist. The last card in the list becomes the main reward.
    card->Init(id++, card == _dailyRewardsItems.back());
    card->SetSortingLayer(GetSortingLayer());
    card->SetSortingOrder(GetSortingOrder() + kRewardOrder);
  }
}

void DailyRewardsDialog::OnShownComplete() {
  _tapToContinue->Show(true, kHintTime);
}

void DailyRewardsDialog::Tick() {
  Dialog::Tick();
  UpdateCheckClick();
}

void DailyRewardsDialog::UpdateCheckClick() {
  if (Input::WasPointerReleased() && KeyPressHandler()) TakeRewards();
}

std::vector<Ref<DailyRewardsItem>> DailyRewardsDialog::GetAvailableDailyRewardItems() const {
  std::vector<Ref<DailyRewardsItem>> cards = _dailyRewardsItems;
  const int today = Player().DailyRewards().GetAvailableRewardId();
  // Card ids differ, so at most one card is left. When nothing is available, today is -1, which
  // matches no card.
  std::erase_if(cards, [&](const Ref<DailyRewardsItem>& card) { return card->Id() != today; });
  return cards;
}

void DailyRewardsDialog::TakeRewards() {
  SetWillBeHide(true);
  // Must be read before the claim, which sets lastDate to today and so makes the available id -1.
  const std::vector<Ref<DailyRewardsItem>> cards = GetAvailableDailyRewardItems();
  if (cards.empty()) shell::Log::Assert("[DailyRewardsDialog] No reward is available");

  const Action onTaken = shell::AfterAll(cards.size(), {this, [this] { Hide(true); }});
  for (size_t i = 0; i < cards.size(); ++i)
    cards[i]->TakeRewards(onTaken, TakeFlight::kInterval * static_cast<float>(i));
  // The claims are recorded by now, though the animation still runs. Before the loop, the seventh
  // gift would not yet count and the cycle would stay full.
  Player().DailyRewards().RefreshIfNeeded();
  shell::PlayCue("take_item_in_casket");
}

}  // namespace game::hud
