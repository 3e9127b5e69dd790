/*
 * Shows the running journey and plays back its rolls. Init builds the cell and chest views,
 * measures the board and subscribes Refresh to the run and the offers; Tick keeps timers and
 * layout current. Roll gets the whole outcome from the run at once, and PresentRoll then acts it
 * out with dice, hops and chests. Meanwhile _presenting blocks clicks and holds back what Refresh
 * would reveal. A presentation must end with CompleteRollPresentation, called from EndPresentation
 * or, if the dialog is destroyed first, from WhenDestroyed.
 */
#include "game/side_events/journey/castle_journey_dialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout.h"
#include "game/events/strip/board_activities_controller.h"
#include "game/hud/rewards/chest_reward_dialog.h"
#include "game/merge/game_helper.h"
#include "game/merge/merge_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/rewards/rewards.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/side_events/journey/board_activities_controller.h"
#include "game/side_events/journey/board_cell_view.h"
#include "game/side_events/journey/castle_journey_dice.h"
#include "game/side_events/journey/castle_journey_reward_panel.h"
#include "game/store/offers/offers.h"
#include "game/store/store_dialog.h"
#include "game/ui/bubbles/simple_bubble.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::side_events {
namespace {

using ui::TypeDialog;

constexpr float kHopHeight = 20;
constexpr float kFieldSideMargins = 40;
constexpr float kFieldGap = 35;
constexpr float kResizeTolerance = 0.1f;

constexpr std::string_view kOverDialogs = "OverDialogs";
constexpr int kAboutOrder = 999;
constexpr float kZeroRollDelay = 0.5f;

constexpr int kNoRollsText = 29012;
constexpr int kBubbleOrder = 300;
constexpr Vec2 kBubbleOffset{0, 50};
constexpr Vec2 kBubbleRise{0, 100};
constexpr float kBubbleShowTime = 0.3f;
constexpr float kBubbleRiseTime = 0.5f;
constexpr float kBubbleStayTime = 0.9f;

// A chest's content as the reward settings that views are made from.
class ChestRewards : public profile::Rewards {
 public:
  explicit ChestRewards(const BoardChest& chest) {
    for (const BoardReward& reward : chest.rewards) {
      if (reward.type == profile::TypeReward::Custom) {
        const auto item = merge::MergeController::Instance().GetItemSettings(reward.itemGroup, reward.itemName);
        // An item entry stands for one item, so a count of 3 becomes three entries of 1.
        for (int i = 0; i < reward.count; ++i) Add<profile::RewardItemSettings>("_itemSettings", item, 1);
      } else {
        Add<profile::RewardsSimpleSettings>("_typeSimpleReward", reward.type, reward.count);
      }
    }
  }

 private:
  template <class Entry, class What>
  void Add(std::string_view field, What what, int count) {
    // The fields are found by name, so the names and types given must match those of the reward
    // class. The base list refers to entries owned by _entries, so views may use them no longer
    // than the pack lives.
    profile::RewardSettings& entry = *_entries.emplace_back(std::make_unique<Entry>());
    *FindField(entry, field).template As<What>() = what;
    *FindField(entry, "_count").template As<int>() = count;
    rewards.emplace_back(entry);
  }

  std::vector<std::unique_ptr<profile::RewardSettings>> _entries;
};

bool HasPopup() {
  return Dialogs().IsHaveDialog(TypeDialog::CastleJourneyAbout) || Dialogs().IsHaveDialog(TypeDialog::Store);
}

bool HasOffer() {
  return Player().Offers().CheckContainsOfferInActiveByName(store::Offers::CastleJourneyName);
}

// In its parent's space.
Rect BoundsOf(const SceneObject& object) {
  // Rotation is left out. A rectangle from -50 to 50 with scale 2 at x = 100 spans 0 to 200.
  const Rect own = object.LocalRect();
  return {object.LocalPosition() + own.min * object.LocalScale(),
          object.LocalPosition() + own.max * object.LocalScale()};
}

}  // namespace

REGISTER_CLASS(CastleJourneyDialog);

void CastleJourneyDialog::Describe(Fields<CastleJourneyDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_closeButton", &CastleJourneyDialog::_closeButton);
  fields.Required("_aboutButton", &CastleJourneyDialog::_aboutButton);
  fields.Required("_rollButton", &CastleJourneyDialog::_rollButton);
  fields.Required("_offerButton", &CastleJourneyDialog::_offerButton);
  fields.Required("_activityTimer", &CastleJourneyDialog::_activityTimer);
  fields.Required("_offerTime", &CastleJourneyDialog::_offerTime);
  fields.Required("_keyProgress", &CastleJourneyDialog::_keyProgress);
  fields.Required("_moveCount", &CastleJourneyDialog::_moveCount);
  fields.Required("_keyCount", &CastleJourneyDialog::_keyCount);
  fields.Required("_dice", &CastleJourneyDialog::_dice);
  fields.Required("_field", &CastleJourneyDialog::_field);
  fields.Required("_dragon", &CastleJourneyDialog::_dragon);
  fields.Required("_background", &CastleJourneyDialog::_background);
  fields.Required("_top", &CastleJourneyDialog::_top);
  fields.Required("_bottom", &CastleJourneyDialog::_bottom);
  fields.Required("_chestContainer", &CastleJourneyDialog::_chestContainer);
  fields.Required("_cells", &CastleJourneyDialog::_cells);
  fields.Required("_chestPrefab", &CastleJourneyDialog::_chestPrefab);
  fields.Required("_finalChestPrefab", &CastleJourneyDialog::_finalChestPrefab);
  fields.Optional("_stepDuration", &CastleJourneyDialog::_stepDuration);
}

void CastleJourneyDialog::Init() {
  _activity = JourneyRun();
  ListenTo(_closeButton, _aboutButton, _rollButton, _offerButton);
  for (Event<>* change : {&_activity->OnChangeMoveCount, &_activity->OnChangeBoard, &_activity->OnChangeState,
                          &Player().Offers().OnAddOffer, &Player().Offers().OnRemoveOffer}) {
    change->Add({this, &CastleJourneyDialog::Refresh});
  }
  // The views must exist before the bounds are measured, and the bounds before UpdateLayout fits
  // the board to the screen.
  PrepareViews();
  CalculateFieldBounds();
  Refresh();
  UpdateLayout();
}

void CastleJourneyDialog::WhenDestroyed() {
  // Destroyed in mid-roll, the dialog no longer gets to EndPresentation, so the run is told here.
  if (_presenting && _activity) _activity->CompleteRollPresentation();
}

void CastleJourneyDialog::Tick() {
  Dialog::Tick();
  if (!_activity) return;
  _activityTimer->SetTime(_activity->GetRemainingTime());
  _offerTime->Node().Parent()->SetActive(_activity->GetTypeState() != BoardActivity::TypeState::LastChance);
  _offerTime->SetText(shell::CommonFunctions::TimeString(_activity->GetRemainingTime()));
  if (Distance(_root->Size(), _lastLayoutSize) > kResizeTolerance) UpdateLayout();
}

// ---- Views

void CastleJourneyDialog::PrepareViews() {
  // Missing views are copied from the first one; surplus views are only switched off, so _cells
  // may be longer than the run's list.
  const std::vector<BoardCell>& cells = _activity->cells;
  while (_cells.size() < cells.size()) _cells.push_back(Instantiate(_cells.at(0), _field));
  for (size_t i = 0; i < _cells.size(); ++i) {
    _cells[i]->Node().SetActive(i < cells.size());
    if (i < cells.size()) _cells[i]->Init(cells[i], i == 0);
  }
  CreateChestViews(_activity->chests);
  _dragon->SetAsLastSibling();
}

void CastleJourneyDialog::CreateChestViews(const std::vector<BoardChest>& chests) {
  for (size_t i = 0; i < chests.size(); ++i) {
    const Ref<Button> button = Instantiate(i + 1 == chests.size() ? _finalChestPrefab : _chestPrefab, _chestContainer);
    SceneObject& chest = button->Node();
    // With thresholds 5, 10 and 20 the chests stand at 0.25, 0.5 and 1 of the track, the same
    // shares that ShowKeys gives the progress bar.
    const Vec2 anchor{ShareOfTrack(chests[i].threshold), 0.5f};
    chest.SetName(fmt::format("Box_{}", i));
    chest.SetAnchors(anchor, anchor);
    chest.SetAnchoredPosition(kZero);
    ListenTo(button);
    _chestViews.push_back({button, chest.GetInChildren<Text>(true), chest.FindChild("Checker")});
  }
}

void CastleJourneyDialog::Refresh() {
  _moveCount->SetText(std::to_string(_activity->GetMoveCount()));
  _offerButton->Node().SetActive(HasOffer());
  // The rest would give the outcome away.
  if (_presenting) return;

  ShowKeys();
  // The cast turns a negative position into a huge one, so one comparison guards both ends.
  if (static_cast<size_t>(_activity->position) < _cells.size()) {
    _dragon->SetAnchoredPosition(_cells[_activity->position]->Node().AnchoredPosition());
  }
  for (size_t i = 0; i < _chestViews.size(); ++i) {
    _chestViews[i].button->Node().SetActive(i < _activity->chests.size());
    if (i >= _activity->chests.size()) continue;
    const BoardChest& chest = _activity->chests[i];
    _chestViews[i].threshold->SetText(std::to_string(chest.threshold));
    _chestViews[i].checker->SetActive(std::ranges::count(_activity->claimedChestIds, chest.id) > 0);
  }
}

// Apart from Refresh so that PresentRoll can show the new keys while Refresh still holds them
// back.
void CastleJourneyDialog::ShowKeys() {
  _keyCount->SetText(std::to_string(_activity->keys));
  _keyProgress->SetProgress(ShareOfTrack(_activity->keys), false);
}

float CastleJourneyDialog::ShareOfTrack(int keys) const {
  // Starting from 1 avoids a division by zero without chests. Keys beyond the last threshold stay
  // at the end: 25 keys on a track of 20 give 1.
  int length = 1;
  for (const BoardChest& chest : _activity->chests) length = std::max(length, chest.threshold);
  return Clamp01(static_cast<float>(keys) / length);
}

// ---- Layout

// The board, and the dragon wherever it may hop.
void CastleJourneyDialog::CalculateFieldBounds() {
  // Starts from a real cell, since an empty rectangle would pull the origin into the bounds.
  _fieldBounds = BoundsOf(_cells.at(0)->Node());
  const auto include = [this](Vec2 min, Vec2 max) {
    _fieldBounds = {Min(_fieldBounds.min, min), Max(_fieldBounds.max, max)};
  };
  for (const Ref<SceneObject>& child : _field->Children()) {
    if (!child->IsActive() || child == _dragon || child->Get<CastleJourneyDice>()) continue;
    const Rect bounds = BoundsOf(*child);
    include(bounds.min, bounds.max);
  }
  const Rect dragon = BoundsOf(*_dragon);
  for (size_t i = 0; i < _activity->cells.size(); ++i) {
    // Moves the dragon's rectangle from where it stands to the cell, so the result does not depend
    // on its present place. Only the top gains the hop height.
    const Vec2 shift = _cells[i]->Node().AnchoredPosition() - _dragon->AnchoredPosition();
    include(dragon.min + shift, dragon.max + shift + kUp * kHopHeight);
  }
}

void CastleJourneyDialog::OnChangeSafeArea(bool smoothly) {
  Dialog::OnChangeSafeArea(smoothly);
  UpdateLayout();
}

void CastleJourneyDialog::UpdateLayout() {
  // The safe area may change before Init has set the run.
  if (!_activity) return;
  Layout::RebuildNow(*_root);
  _lastLayoutSize = _root->Size();
  // The larger ratio covers both sides, and 1 keeps the background from shrinking: a 1200 x 2000
  // root over a 1000 x 2200 background gives 1.2.
  const Vec2 cover = _lastLayoutSize / _background->Size();
  _background->SetLocalScale(std::max({cover.x, cover.y, 1.0f}));

  const float top = BoundsOf(*_top).min.y - kFieldGap;
  const float bottom = BoundsOf(*_bottom).max.y + kFieldGap;
  // Raising both sides to at least 1 rules out a zero or negative scale and a division by zero.
  // Room of 1000 x 1200 for bounds of 800 x 1500 gives 1.25 and 0.8, so the board is scaled to
  // 0.8; it is not enlarged beyond 1.
  const Vec2 fit = Max({_lastLayoutSize.x - kFieldSideMargins, top - bottom}, kOne) / Max(_fieldBounds.Size(), kOne);
  const float scale = std::min({fit.x, fit.y, 1.0f});
  _field->SetLocalScale(scale);
  // The centre of the bounds need not be the field's origin, so its scaled offset is taken off.
  _field->SetLocalPosition(Vec2{_root->LocalRect().Center().x, (top + bottom) / 2} - _fieldBounds.Center() * scale);
}

// ---- Rolling

void CastleJourneyDialog::Roll() {
  if (_activity->GetMoveCount() <= 0) {
    const ZeroRollAction action = _activity->HandleZeroRollClick();
    if (action == ZeroRollAction::None) return;
    ShowNoRollsBubble();
    return action == ZeroRollAction::Offer ? OpenOffer(kZeroRollDelay) : OpenAbout(kZeroRollDelay);
  }

  RemoveRewardsPanel();
  // Set before the roll, because change events raised while TryRollDice is still working would let
  // Refresh show the outcome.
  _presenting = true;
  try {
    const std::optional<BoardRollResult> result = _activity->TryRollDice(_dice->PrepareRoll());
    _presenting = result.has_value();
    if (result) StartRoutine(this, PresentRoll(*result));
  } catch (const std::exception& error) {
    // A failed roll must unlock the dialog as well, or it would ignore clicks from then on.
    EndPresentation();
    LogError("{}", error.what());
  }
}

// The result is taken by value because the routine runs on after Roll has returned.
Routine CastleJourneyDialog::PresentRoll(BoardRollResult result) {
  SetPresenting(true);
  co_await _dice->PlayRoll();
  for (const int cell : result.path) {
    co_await Hop(cell);
    // The lap key flies when the path runs through or ends on the start, but the key counter
    // follows only after the last hop.
    if (cell == 0) co_await _cells.at(0)->PlayLapKeyAnimation();
  }
  _dice->Hide();
  co_await _cells.at(result.finalPosition)->PlayTakeRewardAnimation();
  ShowKeys();
  for (const std::string& id : result.chestIds) {
    // Ids are turned into indices here, and one that the run's list lacks is skipped.
    const auto chest = std::ranges::find(_activity->chests, id, &BoardChest::id);
    if (chest != _activity->chests.end())
      co_await PresentChestReward(static_cast<int>(chest - _activity->chests.begin()));
  }
  EndPresentation();
}

void CastleJourneyDialog::SetPresenting(bool value) {
  _presenting = value;
  // Chest buttons stay enabled; their clicks are stopped by _presenting in GameObjectClickHandler.
  for (const auto& button : {_rollButton, _closeButton, _aboutButton, _offerButton})
    button->Button()->SetInteractable(!value);
}

void CastleJourneyDialog::EndPresentation() {
  // The flag falls first, since Refresh stops early while it is set.
  SetPresenting(false);
  _activity->CompleteRollPresentation();
  Refresh();
}

Routine CastleJourneyDialog::Hop(int cell) {
  const Vec2 from = _dragon->AnchoredPosition();
  const Vec2 to = _cells.at(cell)->Node().AnchoredPosition();
  // NOLINTNEXTLINE(cert-flp30-c,clang-analyzer-security.FloatLoopCounter): the time hopped, a frame at a time
  for (float elapsed = 0; elapsed < _stepDuration; elapsed += Time::UnscaledDelta()) {
    const float t = elapsed / _stepDuration;
    // Half-way, at t = 0.5, the dragon is 20 above the straight line; at both ends the sine is 0.
    _dragon->SetAnchoredPosition(Lerp(from, to, t) + kUp * (kHopHeight * std::sin(kPi * t)));
    co_await Wait::NextFrame();
  }
  // The loop stops short of t = 1, so the landing is set exactly. A zero _stepDuration skips the
  // loop and jumps here.
  _dragon->SetAnchoredPosition(to);
}

Routine CastleJourneyDialog::PresentChestReward(int index) {
  // The reward dialog gets a pointer to the pack, so the routine keeps it alive by waiting until
  // that dialog is hidden or gone.
  ChestRewards pack(_activity->chests.at(index));
  const auto dialog = Dialogs().CreateDialog(TypeDialog::ChestReward).As<hud::ChestRewardDialog>();
  dialog->InitCastleJourneyReward({&pack}, _chestViews.at(index).button->Node(),
                                  index + 1 == std::ssize(_activity->chests));
  dialog->Show(0);
  while (dialog && dialog->StateDialog() != ui::StateDialog::Hidden) co_await Wait::NextFrame();
  _chestViews.at(index).checker->SetActive(true);
}

// ---- Clicks and pop-ups

bool CastleJourneyDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // The base class sees the click first; then a running presentation or an open pop-up swallows
  // it.
  if (!Dialog::GameObjectClickHandler(selectedObj) || _presenting || HasPopup()) return false;
  for (int i = 0; i < std::ssize(_chestViews); ++i) {
    if (IsPressed(selectedObj, _chestViews[i].button)) OpenRewardsPanel(i);
  }
  if (IsPressed(selectedObj, _rollButton)) Roll();
  if (IsPressed(selectedObj, _aboutButton)) OpenAbout(0);
  if (IsPressed(selectedObj, _offerButton)) OpenOffer(0);
  if (IsPressed(selectedObj, _closeButton)) Close();
  return true;
}

void CastleJourneyDialog::OpenRewardsPanel(int index) {
  RemoveRewardsPanel();
  _rewardsPanel = Assets::Instantiate<CastleJourneyRewardPanel>("Dialogs/CastleJourney/RewardsPanel",
                                                                _chestViews.at(index).button->Node());
  _rewardsPanel->Init(*this, ChestRewards(_activity->chests.at(index)),
                      {this, &CastleJourneyDialog::RemoveRewardsPanel});
  _rewardsPanel->Hide(false);
  _rewardsPanel->Show(true);
}

void CastleJourneyDialog::RemoveRewardsPanel() {
  if (_rewardsPanel) Destroy(_rewardsPanel->Node());
  _rewardsPanel = nullptr;
}

void CastleJourneyDialog::ShowNoRollsBubble() {
  RemoveRewardsPanel();
  if (_noRollsBubble) return;
  const auto bubble = _noRollsBubble = Assets::Instantiate<ui::SimpleBubble>("Interface/Bubbles/SimpleBubble", _root);
  bubble->Init();
  bubble->SetSortingLayerAndOrder(kOverDialogs, GetSortingOrder() + kBubbleOrder);
  bubble->Node().SetLocalPosition(_root->ToLocal(_rollButton->Node().WorldPosition()) + kBubbleOffset);
  bubble->SetText(kNoRollsText);
  // The new text can change the bubble's size, which must be settled before it is shifted to fit
  // the width.
  Layout::RebuildNow(bubble->Node());
  merge::GameHelper::MakeSafeHorizontalPositionForBubble(_root, bubble);
  bubble->Hide(false);
  bubble->Show(true, kBubbleShowTime);

  // Taken after the shift, so the rise keeps the corrected horizontal place.
  const Vec2 rest = bubble->Node().LocalPosition() + kBubbleRise;
  // Runs when the first rise is over: the bubble rests for 0.9 s, then rises on and hides within
  // 0.5 s and is destroyed. It holds the bubble and not the dialog.
  const auto leave = [bubble, rest] {
    bubble->SetLocalPosition(rest + kBubbleRise, true, kBubbleRiseTime, kBubbleStayTime);
    bubble->Hide(true, kBubbleRiseTime, kBubbleStayTime, {bubble, [bubble] { Destroy(bubble->Node()); }});
  };
  bubble->SetLocalPosition(rest, true, kBubbleRiseTime, 0, {bubble, leave});
}

void CastleJourneyDialog::OpenAbout(float delay) {
  RemoveRewardsPanel();
  Dialogs().Open<Dialog>(TypeDialog::CastleJourneyAbout, delay)->SetSortingLayerAndOrder(kOverDialogs, kAboutOrder);
}

void CastleJourneyDialog::OpenOffer(float delay) {
  RemoveRewardsPanel();
  // Gives the offer a chance to be created first, so HasOffer decides on the current state.
  // Without one nothing opens.
  Player().Offers().CheckNeedCreateCastleJourney();
  if (!HasOffer()) return;
  const auto store = Dialogs().CreateDialog(TypeDialog::Store).As<store::StoreDialog>();
  store->LockFocusOnLastOpenOffer = true;
  store->Init();
  store->SetPlaceFromWhichOpened("castle_journey");
  store->FocusOnOffer(store::Offers::CastleJourneyName);
  // Added before Show so that the event is not missed; this dialog hides as the store appears.
  store->OnStarShow.Add({this, [this] { Hide(true); }});
  store->Show(delay);
}

void CastleJourneyDialog::Close() {
  // In the last chance the run has a say: the dialog stays open unless CloseLastChance agrees.
  if (_activity->GetTypeState() == BoardActivity::TypeState::LastChance && !_activity->CloseLastChance()) return;
  const auto strip = Strip().BoardActivitiesController();
  OnHideComplete.Add({strip, [strip] { strip->OnReadyForInteraction(); }});
  Hide(true);
}

}  // namespace game::side_events
