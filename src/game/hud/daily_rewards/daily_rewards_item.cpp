/*
 * Fills a day's card with its rewards, shows whether they are taken, and pays them out. Init
 * builds the tiles first, because the check mark and sorting calls work on the tiles that exist.
 * TakeRewards records and grants straight away, then lets the tiles fly off one after another.
 */
#include "game/hud/daily_rewards/daily_rewards_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/hud/daily_rewards/daily_rewards.h"
#include "game/hud/rewards/tile_helpers.h"
#include "game/profile/rewards/rewards.h"
#include "game/profile/user.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"
#include "game/shell/settings/game_resources.h"
#include "game/shell/text/text_extensions.h"
#include "game/shell/text/text_manager.h"
#include "game/ui/animation/transition.h"

namespace game::hud {
namespace {

constexpr int kDayText = 48;
constexpr float kBlinkScale = 1.07f;
constexpr float kBlinkTime = 0.6f;

}  // namespace

REGISTER_CLASS(DailyRewardsItem);

void DailyRewardsItem::Describe(Fields<DailyRewardsItem>& fields) {
  fields.Required("_root", &DailyRewardsItem::_root);
  fields.Required("_substarte", &DailyRewardsItem::_substarte);
  fields.Required("_headerText", &DailyRewardsItem::_headerText);
  fields.Required("_itemsContainer", &DailyRewardsItem::_itemsContainer);
  fields.Required("_activeSpriteName", &DailyRewardsItem::_activeSpriteName);
  fields.Optional("_checker", &DailyRewardsItem::_checker);
}

void DailyRewardsItem::Init(int id, bool isMainReward) {
  _id = id;
  _isMainReward = isMainReward;
  // Ids start at 0 and days at 1: id 0 loads Day_1 and id 6 loads Day_7.
  const int day = id + 1;
  BuildRewardItems(
      Assets::LoadAll<profile::RewardSettings>(fmt::format("Scene/Screens/Main/DailyRewards/Day_{}", day)));
  SetHeaderText(fmt::format("{} {}", shell::GetText(kDayText), day));

  const DailyRewards& calendar = Player().DailyRewards();
  calendar.IsTaken(id) ? SetTakenStay() : SetNoTakenStay();
  // An untaken card may be today's or still to come; only today's matches the available id. After
  // a claim that id is -1, so no card is highlighted.
  if (id == calendar.GetAvailableRewardId()) SetCurrentReward();
}

void DailyRewardsItem::BuildRewardItems(std::vector<Ref<profile::RewardSettings>> rewards) {
  _rewardSettings = std::move(rewards);
  for (const Ref<profile::RewardSettings>& reward : _rewardSettings) CreateItem(reward);
}

void DailyRewardsItem::CreateItem(Ref<profile::RewardSettings> rewardSettings) {
  // A reward without a tile stays in _rewardSettings, so it is still granted, only not shown.
  if (const auto tile = DailyRewardItem::Create(rewardSettings, _itemsContainer)) _dailyRewardItems.push_back(tile);
}

void DailyRewardsItem::SetHeaderText(std::string_view text) {
  shell::SetLocalizedText(_headerText, text);
}

void DailyRewardsItem::SetSortingLayer(std::string_view layer) {
  for (const Ref<DailyRewardItem>& tile : _dailyRewardItems) tile->SetSortingLayer(layer);
}

void DailyRewardsItem::SetSortingOrder(int order) {
  for (const Ref<DailyRewardItem>& tile : _dailyRewardItems) tile->SetSortingOrder(order);
}

void DailyRewardsItem::SetTakenStay() {
  if (_isMainReward) return ShowChecker(false);
  for (const Ref<DailyRewardItem>& tile : _dailyRewardItems) tile->ShowChecker(false);
}

void DailyRewardsItem::SetNoTakenStay() {
  if (_isMainReward) HideChecker(false);
  // On the main card the tiles' marks are hidden too, since the card's own mark stands for them.
  for (const Ref<DailyRewardItem>& tile : _dailyRewardItems) tile->HideChecker(false);
}

void DailyRewardsItem::SetCurrentReward() {
  _substarte->SetSprite(shell::GameResources::GetSpriteByName(_activeSpriteName));
  PlayBlinkAnimation();
}

void DailyRewardsItem::PlayBlinkAnimation() {
  Tween::Scale(_root, kBlinkScale, kBlinkTime).PingPong();
}

void DailyRewardsItem::SetChecker(bool isShown, bool smoothly) {
  // _checker is optional in Describe because only the main card gets here; ordinary cards use
  // their tiles' marks.
  if (!_checker) return shell::Log::Assert(this, "The card has no check mark");
  ui::Pop(isShown, smoothly, DailyRewardItem::kCheckerTime).Scale(_checkerLtd, _checker, isShown ? kOne : kZero);
}

void DailyRewardsItem::TakeRewards(Action onComplete, float delay) {
  Player().DailyRewards().TakeReward(_id);
  profile::GrantRewards(_rewardSettings);

  // Counts tiles, not settings: a reward without a tile has nothing to call back, and waiting for
  // it would hold up onComplete.
  const Action onTaken = shell::AfterAll(_dailyRewardItems.size(), std::move(onComplete));
  for (size_t i = 0; i < _dailyRewardItems.size(); ++i) {
    // Tiles start one kInterval apart, so the third waits for delay plus two intervals.
    _dailyRewardItems[i]->TakeReward(delay + TakeFlight::kInterval * static_cast<float>(i), !_isMainReward, onTaken);
  }
  if (_isMainReward) ShowChecker(true);
}

}  // namespace game::hud
