/*
 * Builds one merge group of an album page: a header with progress, a row of numbered cells and the
 * reward for completing the group. Init sets the group up and then fills it in steps: places,
 * cells, and last the cells' content, which may have to load. A cell reports the start and the end
 * of each take here, and the container passes both on to the album. The finish reward is granted
 * at the start of the last take, while its animation waits for the end. Completeness is always
 * counted from the record, not from the cells.
 */
#include "game/side_events/stickers/stickers_group_container.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/events/merge_activities/merge_activity.h"
#include "game/merge/merge_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/text/text_extensions.h"
#include "game/shell/text/text_manager.h"
#include "game/shell/tweens/software_animation.h"
#include "game/side_events/stickers/sticker_album.h"
#include "game/side_events/stickers/sticker_item.h"
#include "game/side_events/stickers/sticker_views.h"
#include "game/ui/animation/transition.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::side_events {
namespace {

constexpr std::string_view kActivityRewardsFolder = "Dialogs/SummerHarvestStickers/Rewards/";
constexpr int kCellsInRow = 4;
constexpr float kHiddenScale = 0.7f;
constexpr float kShowTime = 0.4f;
constexpr float kProgressTime = 0.4f;
constexpr float kCheckerTime = 0.2f;

// Used both for the picture and for the grant, so the player gets the item that was shown.
Ref<board::ItemSettings> MainAlbumReward() {
  return merge::MergeController::Instance().GetItemSettings("energychest", "01_energychest_01");
}

}  // namespace

REGISTER_CLASS(StickersGroupContainer);

void StickersGroupContainer::Describe(Fields<StickersGroupContainer>& fields) {
  fields.Required("_root", &StickersGroupContainer::_root);
  fields.Required("_canvasGroup", &StickersGroupContainer::_canvasGroup);
  fields.Required("_headerText", &StickersGroupContainer::_headerText);
  fields.Required("_fihishRewardDummy", &StickersGroupContainer::_fihishRewardDummy);
  // Progress widgets may be absent, and UpdateProgress checks for them. The prefab is needed by
  // the main album alone, as activities build a reward tile instead.
  fields.Optional("_progressFilledRounded", &StickersGroupContainer::_progressFilledRounded);
  fields.Optional("_progressLabel", &StickersGroupContainer::_progressLabel);
  fields.Optional("_finishRewardPrefab", &StickersGroupContainer::_finishRewardPrefab);
}

// Album, mode and group are set first because all the steps after them read these. onComplete
// means that the cells stand in place, not that their pictures have loaded.
void StickersGroupContainer::Init(Ref<StickerAlbum> album, Ref<merge::MergeSettings> group, Action onComplete) {
  _album = album;
  _typeMode = album->Mode();
  _mergeSettings = group;
  TryBuildFinishReward();
  UpdateProgress(false);
  BuildStickerItems(std::move(onComplete));
}

void StickersGroupContainer::UpdateProgress(bool smoothly) {
  const int taken = Stickers::CountTaken(_typeMode, *_mergeSettings);
  const int total = CountItems();
  std::string header = shell::GetText(_mergeSettings->GetGroupNameTextId());
  // With 3 of 8 taken, an activity's header ends in " (3/8)".
  if (_typeMode != Stickers::TypeMode::Default) header += fmt::format(" ({}/{})", taken, total);
  shell::SetLocalizedText(_headerText, header);

  if (_progressLabel) _progressLabel->SetProgress(taken, total, smoothly, kProgressTime, 0, {}, {}, Ease::OutExpo);
  if (_progressFilledRounded) {
    _progressFilledRounded->SetProgress(shell::CommonFunctions::CalculateProgress(taken, total), smoothly,
                                        kProgressTime, 0, {}, Ease::OutExpo);
  }
}

void StickersGroupContainer::BuildStickerItems(Action onComplete) {
  for (int i = 0; i < CountItems(); ++i) Instantiate(_album->StickerItemDummyPrefab(), _root);
  const auto fill = [this, onComplete] {
    // Every child of _root gets a cell, so _root must hold nothing but the places made above; one
    // child more would ask for an item past the end of the group.
    for (const Ref<SceneObject>& place : _root->Children()) CreateStickerItem(place);
    onComplete();
    // Ticks do nothing until every cell has reported its content, which for a created item comes
    // after its picture has loaded.
    BuildContentInStickerItems({this, [this] { _wasInitialized = true; }});
  };
  App().StartDeferredAction(1, {this, fill});
}

void StickersGroupContainer::CreateStickerItem(Ref<SceneObject> place) {
  const Ref<StickerItem> cell = Instantiate(_album->StickerItemPrefab(), place);
  // The number of cells so far is the index of the next item: the third cell takes item 2 and then
  // shows the number 3.
  cell->Init(this, _mergeSettings->GetAllItemSettings().at(_stickerItems.size()));
  _stickerItems.push_back(cell);
  const auto number = static_cast<int>(_stickerItems.size());
  cell->SetNumber(number);
  // Arrows point to the next cell in the same row. In a group of 6, cells 1, 2, 3 and 5 have one;
  // 4 ends its row and 6 is the last.
  cell->EnableArrow(number % kCellsInRow != 0 && number != CountItems());
}

void StickersGroupContainer::BuildContentInStickerItems(Action onComplete) {
  // The cells share one action, which lets onComplete through after as many calls as there are
  // cells.
  const Action onBuilt = shell::AfterAll(_stickerItems.size(), std::move(onComplete));
  for (const Ref<StickerItem>& cell : _stickerItems) cell->BuildContent(onBuilt);
}

void StickersGroupContainer::Show(bool smoothly, Action onComplete) {
  // Puts the root at the small size at once, so that the growth starts there whatever the scale
  // was before. Scale and fade both take kShowTime, and onComplete hangs on the fade.
  _root->SetLocalScale(kHiddenScale);
  ScaleRoot(1, smoothly, "GroupContainerShow");
  ui::Pop(true, smoothly, kShowTime).Alpha(_alphaLtd, _canvasGroup, 1, std::move(onComplete));
}

void StickersGroupContainer::Hide(bool smoothly, Action onComplete) {
  ScaleRoot(kHiddenScale, smoothly, "GroupContainerHide");
  HideAlpha(smoothly, std::move(onComplete));
}

void StickersGroupContainer::HideAlpha(bool smoothly, Action onComplete) {
  ui::Pop(false, smoothly, kShowTime).Alpha(_alphaLtd, _canvasGroup, 0, std::move(onComplete));
}

void StickersGroupContainer::ScaleRoot(float scale, bool smoothly, std::string_view curve) {
  // A show and a hide may overlap. Without the cancel, the older animation would go on writing the
  // scale, even over a value set at once.
  shell::SoftwareAnimation::CancelAnimation(_scaleAnimation);
  if (!smoothly) return _root->SetLocalScale(scale);
  _scaleAnimation = shell::SoftwareAnimationExtension::SALocalScale(_root, kOne * scale, kShowTime)->SetCurve(curve);
}

void StickersGroupContainer::Tick() {
  if (!_wasInitialized) return;
  const bool isInSight = !shell::ScrollRectExtensions::CheckItemInVisibleByVertical(_album->ScrollRect(), Node());
  // Cells are switched when the result changes, not on each tick.
  if (std::exchange(_isEnabledContainer, isInSight) != isInSight) isInSight ? EnableContainer() : DisableContainer();
}

void StickersGroupContainer::EnableContainer() {
  for (const Ref<StickerItem>& cell : _stickerItems) cell->EnableItem();
}

void StickersGroupContainer::DisableContainer() {
  for (const Ref<StickerItem>& cell : _stickerItems) cell->DisableItem();
}

// A group is complete as soon as its last sticker is recorded, while that sticker's chest is still
// opening.
bool StickersGroupContainer::IsCompleteMergeGroup() const {
  return Stickers::CountTaken(_typeMode, *_mergeSettings) >= CountItems();
}

bool StickersGroupContainer::CheckNotCompleteItemsIsInViewport() const {
  return std::ranges::any_of(_stickerItems, [this](const Ref<StickerItem>& cell) {
    // A cell whose picture is still loading isn't available yet, so it doesn't count here.
    return cell->AvailableForTake() && shell::ScrollRectExtensions::IsInViewport(_album->ScrollRect(), cell->Node());
  });
}

// Goes through the cells in the order of the chain, so the earliest waiting sticker is found; null
// when none waits.
Ref<StickerItem> StickersGroupContainer::GetAvailableForTakeStickerItem() const {
  const auto cell = std::ranges::find_if(_stickerItems, [](const auto& each) { return each->AvailableForTake(); });
  return cell != _stickerItems.end() ? *cell : nullptr;
}

// Expects the sticker to be recorded already. In a group of 8, the eighth take finds 8 >= 8 and
// grants the reward here, so it doesn't depend on any animation reaching its end.
void StickersGroupContainer::OnStartTakeItem() {
  if (IsCompleteMergeGroup()) GrantFinishReward();
  UpdateProgress(true);
  _album->OnStartTakeItem();
}

void StickersGroupContainer::OnEndTakeItem() {
  // Comes before the album hears of the end, so that a finish reward is already counted as running
  // when this take stops counting.
  if (IsCompleteMergeGroup()) TryTakeFinishReward();
  _album->OnEndTakeItem();
}

void StickersGroupContainer::TryBuildFinishReward() {
  if (_typeMode == Stickers::TypeMode::Default) {
    // A group completed earlier shows no reward in the main album. An activity keeps its tile and
    // marks it with the checker instead.
    if (IsCompleteMergeGroup()) return;
    _finishRewardItem = Instantiate(_finishRewardPrefab, _fihishRewardDummy);
    return _finishRewardItem->AddItem(MainAlbumReward());
  }

  const auto settings = Stickers::ActivityOf(_typeMode)->GetMergeActivitiesSettings();
  // GroupsOf puts the main group first; the activity's other group gets the bonus reward.
  const bool isMainGroup = _mergeSettings == Stickers::GroupsOf(_typeMode).front();
  _rewardSettings =
      isMainGroup ? settings->GetStickersRewardForMainGroup() : settings->GetStickersRewardForBonusGroup();
  _rewardItem = hud::DailyTasksEnd::RewardItem::Create(_rewardSettings, _fihishRewardDummy, kActivityRewardsFolder);
  if (!_rewardItem) return shell::Log::Assert("The group {} has no reward", _mergeSettings->GetGroupName());
  IsCompleteMergeGroup() ? _rewardItem->ShowChecker(false) : _rewardItem->HideChecker(false);
}

void StickersGroupContainer::GrantFinishReward() const {
  if (_typeMode == Stickers::TypeMode::Default) {
    Strip().BoxController()->AddItemData(MainAlbumReward());
    Strip().BoxController()->UpdateBoxItem(true);
  } else if (_rewardSettings) {
    _rewardSettings->Grant();
  }
}

// Each view is taken out of its field before it plays. If the last two stickers are tapped
// quickly, both ends find the group complete, but the second finds empty fields and plays nothing.
void StickersGroupContainer::TryTakeFinishReward() {
  if (const auto tile = std::exchange(_rewardItem, nullptr)) {
    tile->PlayTakeRewardAnimation(0, {tile, [tile] { tile->ShowChecker(true, kCheckerTime); }});
  }
  if (const auto view = std::exchange(_finishRewardItem, nullptr)) {
    _album->OnStartTakeFinishReward();
    const auto finish = [this, view] {
      _album->OnEndTakeFinishReward();
      // Both fields are empty by now, so this call can't start the reward again; what remains of
      // it is the album's OnEndTakeItem.
      OnEndTakeItem();
      Destroy(view->Node());
    };
    view->PlayTakeAnimation(0, {this, finish});
  }
}

}  // namespace game::side_events
