/*
 * Builds the ladder of a battle pass and keeps what it shows in step with the pass. Init creates
 * one row for each chain in the settings and draws everything at once, without animation. Later
 * changes go through UpdateState, which compares the shown level, _currentChainId, with that of
 * the pass, may open the level-up dialog, and then lets PlayClimb move the scroll, the track, the
 * fade and the rows together. While that runs, _updateStateNow is set and scrolling is off.
 * SetBattlePass has to come before Init.
 */
#include "game/events/battle_pass/page/battle_pass_event.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "game/events/battle_pass/battle_pass.h"
#include "game/events/battle_pass/battle_pass_settings.h"
#include "game/events/battle_pass/dialogs/battle_pas_golden_pass_dialog.h"
#include "game/events/battle_pass/dialogs/battle_pass_level_up_dialog.h"
#include "game/events/battle_pass/page/chain_item.h"
#include "game/events/battle_pass/page/chain_reward_item.h"
#include "game/events/battle_pass/page/horizontal_progress.h"
#include "game/events/battle_pass/page/ladder_views.h"
#include "game/events/battle_pass/page/nested_scroll_rect.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::events {

namespace {

constexpr float kWaveStep = 0.2f;
constexpr float kMinClimbTime = 0.4f;
constexpr float kClimbTimeForLevel = 0.1f;
constexpr float kMaxClimbTime = 1;

// Above the page's own order.
constexpr int kBannerOrder = 5;
constexpr int kHudOrder = 7;
constexpr int kChairOrder = 7;
constexpr int kTableOrder = 9;
constexpr int kTimerOrder = 9;
constexpr int kProgressOrder = 10;
constexpr int kRowOrder = 20;
constexpr int kFadeOrder = 30;
constexpr int kButtonOrder = 40;
// A main row puts its description 30 above kRowOrder, at 50: over the fade and the other buttons,
// but still under this one.
constexpr int kBuyButtonOrder = 55;

}  // namespace

REGISTER_CLASS(BattlePassEvent);

void BattlePassEvent::Describe(Fields<BattlePassEvent>& fields) {
  fields.Base<EventPage>();
  fields.Required("_aboutButton", &BattlePassEvent::_aboutButton);
  fields.Required("_closeButton", &BattlePassEvent::_closeButton);
  fields.Required("_buyGoldenPassButton", &BattlePassEvent::_buyGoldenPassButton);
  fields.Required("_horizontalProgress", &BattlePassEvent::_horizontalProgress);
  fields.Required("_headerLayoutElement", &BattlePassEvent::_headerLayoutElement);
  fields.Required("_hud", &BattlePassEvent::_hud);
  fields.Required("_timerText", &BattlePassEvent::_timerText);
  fields.Required("_simpleChainPrefab", &BattlePassEvent::_simpleChainPrefab);
  fields.Required("_mainChainPrefab", &BattlePassEvent::_mainChainPrefab);
  fields.Required("_headerBlock", &BattlePassEvent::_headerBlock);
  fields.Required("_scrollRect", &BattlePassEvent::_scrollRect);
  fields.Required("_progress", &BattlePassEvent::_progress);
  fields.Required("_fade", &BattlePassEvent::_fade);
  fields.Required("_verticalLayoutGroup", &BattlePassEvent::_verticalLayoutGroup);
  fields.Required("_chainSubstrates", &BattlePassEvent::_chainSubstrates);
  // The groups from here on may be missing from a season's page, and SetSortingLayerAndOrder skips
  // those that are null.
  fields.Optional("_bannerSortingGroup", &BattlePassEvent::_bannerSortingGroup);
  fields.Optional("_hudCanvas", &BattlePassEvent::_hudCanvas);
  fields.Optional("_chairCanvas", &BattlePassEvent::_chairCanvas);
  fields.Optional("_tableCanvas", &BattlePassEvent::_tableCanvas);
  fields.Optional("_timerCanvas", &BattlePassEvent::_timerCanvas);
}

void BattlePassEvent::Init(Ref<EventsScreen> eventsScreen) {
  EventPage::Init(eventsScreen);
  // Set before BuildChains, because the rows read it through CurrentChainId when they draw their
  // first state.
  _currentChainId = _battlePass->GetCurrentChainId(false);
  Node().SetSize(App().MainScene()->SizeScene());
  // Remembered before the notch is added, so that OnChangeTopNotchScreen can start from the same
  // height each time.
  _initPreferredHeightHeader = _headerLayoutElement->PreferredHeight();
  ListenTo(_aboutButton, _closeButton, _buyGoldenPassButton);

  BuildChains();
  _progress->Node().SetAsLastSibling();
  // Needs the finished rows, since the track length is summed from their heights.
  _progress->SetHeight(GetTrackLength());
  _fade->Init(this);
  _fade->Node().SetAsLastSibling();
  UpdateSizeAndPosition();
  OnChangeTopNotchScreen();

  _horizontalProgress->Show(_battlePass, false, 0);
  UpdateProgress(false, 0);
  UpdateFade(false, 0);
  UpdateGoldenPassState(false);
  PlayTakeAnimations();

  // A taken reward or new points redraw only the horizontal bar. The ladder itself moves when a
  // level is passed, through UpdateState.
  const Action showPoints{this, [this] { _horizontalProgress->Show(_battlePass, true, 0); }};
  _battlePass->OnPassLevel.Add({this, &BattlePassEvent::UpdateState});
  _battlePass->OnChangeGoldPassStatus.Add({this, [this] { UpdateGoldenPassState(true); }});
  _battlePass->OnTakeReward.Add(showPoints);
  _battlePass->OnChangeCurrentPoints.Add(showPoints);
}

void BattlePassEvent::BuildChains() {
  for (const Ref<BattlePassChainSettings>& chain : _battlePass->GetBattlePassSettings()->GetChains()) {
    const auto row = Instantiate(chain->IsMainChain() ? _mainChainPrefab : _simpleChainPrefab, _scrollRect->Content());
    row->Init(this, chain);
    // Rows are stored in the order of the settings, and GetChainItem uses the chain id as the
    // index.
    _chainItems.push_back(row);
  }
  // Laid out at once, because Init goes on to read the row heights.
  Layout::RebuildNow(*_scrollRect->Content());
}

Ref<Sprite> BattlePassEvent::GetChainSubstrate() {
  // The counter moves on with each call: with three sprites, the fourth call gets the first one
  // again. The list must not be empty, as its size is the divisor.
  return _chainSubstrates.at(_currentIndexSubstrateChain++ % _chainSubstrates.size());
}

void BattlePassEvent::SetSortingLayerAndOrder(std::string_view layer, int order) {
  EventPage::SetSortingLayerAndOrder(layer, order);
  const auto place = [&](Ref<SortingGroup> group, int above) {
    if (group) group->SetLayerAndOrder(layer, order + above);
  };
  place(_bannerSortingGroup, kBannerOrder);
  place(_hudCanvas, kHudOrder);
  place(_chairCanvas, kChairOrder);
  place(_tableCanvas, kTableOrder);
  place(_timerCanvas, kTimerOrder);
  _progress->SetSortingLayerAndOrder(layer, order + kProgressOrder);
  for (const Ref<Chain::ChainItem>& row : _chainItems) row->SetSortingLayerAndOrder(layer, order + kRowOrder);
  _fade->SetSortingLayerAndOrder(layer, order + kFadeOrder);
  _closeButton->SetSortingLayerAndOrder(layer, order + kButtonOrder);
  _aboutButton->SetSortingLayerAndOrder(layer, order + kButtonOrder);
  _buyGoldenPassButton->SetSortingLayerAndOrder(layer, order + kBuyButtonOrder);
}

// ---- The screen

bool BattlePassEvent::IsActive() const {
  return _battlePass->IsActive();
}

bool BattlePassEvent::IsAvailableScrollScreen() const {
  return !_scrollRect->IsScroll();
}

void BattlePassEvent::OnEnableScreen() {
  const auto centre = [this] {
    shell::ScrollRectExtensions::FocusOnItem(_scrollRect, GetChainItem(_currentChainId).Node());
  };
  // Centring is deferred, and catching up waits longer still, until OnReadyForInteraction finds
  // the flag set.
  App().DeferExecution(1, {this, centre});
  _needUpdateState = true;
}

void BattlePassEvent::OnReadyForInteraction() {
  _battlePass->needOpenInfoDialog = false;
  // The flag is cleared as it is read, so one enabling of the screen leads to one update here.
  if (std::exchange(_needUpdateState, false)) UpdateState();
}

void BattlePassEvent::OnChangeCanvasSize() {
  UpdateSizeAndPosition();
  // The new bottom padding changes the height of the fade. During a climb the fade is already
  // being animated, and an instant redraw would cut across it.
  if (!_updateStateNow) UpdateFade(false, 0);
}

void BattlePassEvent::OnChangeTopNotchScreen() {
  _headerLayoutElement->SetPreferredHeight(_initPreferredHeightHeader + std::max(App().HeightTopNotchScreen(), 0.0f));
}

// The page keeps the size that it was built with, and is scaled to fit.
void BattlePassEvent::UpdateSizeAndPosition() {
  const Vec2 scene = App().MainScene()->SizeScene();
  // The smaller ratio keeps both sides inside the scene: a page built at 1080 x 1920 gets 0.75 in
  // a scene of 810 x 1920.
  const float scale = std::min(scene.x / Node().Size().x, scene.y / Node().Size().y);
  Node().SetLocalScale(scale);
  const profile::AdvertisingManager& advertising = App().AdvertisingManager();
  // The padding shrinks with the page, so it is enlarged as the scale drops: a banner 100 high
  // takes 100 at scale 1 and 125 at 0.75.
  _verticalLayoutGroup->SetBottomPadding(
      advertising.IsBannerShownNow() ? std::trunc((2 - scale) * advertising.GetSizeBanner().y) : 0);
  App().DeferExecution(1, {this, [this] { Node().SetWorldPosition({Node().WorldPosition().x, 0}); }});
  Layout::RebuildNow(Node());
  Layout::RebuildNow(*_scrollRect->Content());
}

// ---- Clicks

void BattlePassEvent::Tick() {
  EventPage::Tick();
  // The page can tick before it has a pass, and a time that has run below zero is shown as zero.
  if (_battlePass) _timerText->SetText(shell::CommonFunctions::TimeString(std::max(_battlePass->remainingTime, 0.0)));
}

bool BattlePassEvent::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // While a dialog is open, the buttons of the page do not react.
  if (!EventPage::GameObjectClickHandler(selectedObj) || Dialogs().IsAnyDialogOpen()) return false;
  if (IsPressed(selectedObj, _aboutButton)) Dialogs().OpenDialog(_battlePass->GetVariant().aboutDialog);
  if (IsPressed(selectedObj, _closeButton)) Hide();
  if (IsPressed(selectedObj, _buyGoldenPassButton)) OpenBattlePassGoldenPassDialog();
  return true;
}

void BattlePassEvent::OpenBattlePassGoldenPassDialog() {
  Dialogs().Open<BattlePasGoldenPassDialog>(_battlePass->GetVariant().goldenPassDialog, 0, _battlePass);
}

Ref<Button> BattlePassEvent::GetFirstAvailableReward() const {
  for (const Ref<Chain::ChainItem>& row : _chainItems) {
    // Rows open from the first level upwards, so the first closed one ends the search. Within a
    // row the free reward comes first.
    if (!row->IsOpen()) break;
    if (!row->IsTaken(true)) return row->FreeRewardItem()->Button();
    if (!row->IsTaken(false)) return row->PaidRewardItem()->Button();
  }
  return nullptr;
}

Ref<Button> BattlePassEvent::GetBuyGoldenPassButton() const {
  return _buyGoldenPassButton->Button();
}

// ---- The ladder

Chain::ChainItem& BattlePassEvent::GetChainItem(int chainId) const {
  // An id outside the ladder throws, and so does -1, which turns into a huge index.
  return *_chainItems.at(static_cast<size_t>(chainId));
}

float BattlePassEvent::GetRowsHeight(int first, int end) const {
  float height = 0;
  for (int id = first; id < end; ++id) height += GetChainItem(id).Node().Size().y;
  return height;
}

// The track ends at the number of the last ordinary level.
float BattlePassEvent::GetTrackLength() const {
  const int last = _battlePass->GetLastSimpleChainId();
  // Half of the last row leads to its middle. With a header of 300, rows of 200 and last id 2, the
  // track is 300 + 400 + 100 = 800 long.
  return _headerBlock->Size().y + GetRowsHeight(0, last) + GetChainItem(last).Node().Size().y / 2;
}

void BattlePassEvent::UpdateProgress(bool smoothly, float time, Action onComplete) {
  // Filled up to the near edge of the current row: with the same sizes, id 1 gives 300 + 200 =
  // 500. Id 3 would give 900 and is cut to the track's 800.
  const float height = std::min(_headerBlock->Size().y + GetRowsHeight(0, _currentChainId), GetTrackLength());
  _progress->SetHeightFilling(height, smoothly, time, time, onComplete);
}

void BattlePassEvent::UpdateFade(bool smoothly, float time, Action onComplete) {
  // The fade is measured from the bottom: the padding, plus the current row and all rows after it.
  // Once the ordinary levels are done, only the padding is left.
  float height = _verticalLayoutGroup->BottomPadding();
  if (_battlePass->IsAllSimpleChainsCompleted(false)) {
    _fade->HideAlpha(smoothly, time);
  } else {
    _fade->ShowAlpha(smoothly, time);
    height += GetRowsHeight(_currentChainId, static_cast<int>(_chainItems.size()));
  }
  const auto finish = [this, onComplete] {
    // The button is brought up to date only when the fade has reached its new height.
    _fade->UpdatePassLevelButton();
    onComplete();
  };
  _fade->SetHeight(height, smoothly, time, {this, finish});
}

void BattlePassEvent::UpdateGoldenPassState(bool smoothly) {
  const Action rebuildHud{this, [this] { Layout::RebuildNow(*_hud); }};
  if (_battlePass->GetIsGoldPassPurchased()) {
    _buyGoldenPassButton->HideScale(smoothly, 0, rebuildHud, rebuildHud);
  } else {
    _buyGoldenPassButton->ShowScale(smoothly, 0, rebuildHud, rebuildHud);
  }
  // A purchase unlocks the paid side of the ladder, so all rows are drawn again, not just the
  // reached ones.
  for (const Ref<Chain::ChainItem>& row : _chainItems) row->UpdateState(smoothly, 0);
}

void BattlePassEvent::PlayTakeAnimations() {
  const int last = _battlePass->GetLastSimpleChainId();
  const Action again{this, &BattlePassEvent::PlayTakeAnimations};
  for (int id = 0; id <= last; ++id) {
    // Rows start 0.2 s apart, so id 4 waits 0.8 s. Only the last ordinary row gets the callback,
    // which starts the next wave; passing it to more rows would make waves pile up.
    GetChainItem(id).PlayTakeAnimations(kWaveStep * static_cast<float>(id), id == last ? again : Action());
  }
}

// ---- Catching up with the pass

void BattlePassEvent::UpdateState() {
  _battlePass->SynchronizeValue();
  _horizontalProgress->Show(_battlePass, false, 0);
  // The old id is kept for the climb while the new one takes its place, so from here on the rows
  // already count as reached or not by the new level.
  const int from = std::exchange(_currentChainId, _battlePass->GetCurrentChainId(false));
  if (from == _currentChainId) return;

  // Set before the dialog opens, so the ladder stays locked until the climb behind it is over.
  SetUpdateStateNow(true);
  // One level takes 0.5 s, three take 0.7 s, and six or more take the full second.
  const float time =
      std::min(kMaxClimbTime, kMinClimbTime + kClimbTimeForLevel * static_cast<float>(_currentChainId - from));
  if (_battlePass->IsAllSimpleChainsCompleted(false)) return PlayClimb(from, time);
  const auto dialog = Dialogs().Open<BattlePassLevelUpDialog>(ui::TypeDialog::BattlePassLevelUp, 0,
                                                              _battlePass->GetLastCompletedChainId(true));
  // Without a dialog there is no hiding to wait for, and the lock would stay if the climb did not
  // start here.
  if (!dialog) return PlayClimb(from, time);
  dialog->OnHideComplete.Add({this, [=, this] { PlayClimb(from, time); }});
}

void BattlePassEvent::SetUpdateStateNow(bool value) {
  _updateStateNow = value;
  _scrollRect->SetEnabled(!value);
}

void BattlePassEvent::PlayClimb(int fromChainId, float time) {
  // The scroll, the fade and the progress. Each reports once, as does each row, and this count
  // must match the reports or scrolling never comes back.
  constexpr size_t kCountOtherAnimations = 3;
  // Both ends are included: from 2 to 4 is three rows, so six reports. If the level has dropped by
  // more than one, the count is held at zero and the other three still report.
  const int countRows = std::max(_currentChainId - fromChainId + 1, 0);
  const Action report = shell::AfterAll(kCountOtherAnimations + static_cast<size_t>(countRows),
                                        {this, [this] { SetUpdateStateNow(false); }});
  shell::ScrollRectExtensions::ScrollToItem(_scrollRect, GetChainItem(_currentChainId).Node(), time, report,
                                            Ease::OutQuad);
  UpdateFade(true, time, report);
  UpdateProgress(true, time, report);
  for (int i = 0; i < countRows; ++i) {
    const float step = time / static_cast<float>(countRows);
    // Rows change after the climb has arrived, one by one. For three rows and a time of 0.6 s the
    // step is 0.2 s, and they start at 0.7, 0.9 and 1.1 s.
    GetChainItem(fromChainId + i).UpdateState(true, time + step * (static_cast<float>(i) + 0.5f), report);
  }
}

}  // namespace game::events
