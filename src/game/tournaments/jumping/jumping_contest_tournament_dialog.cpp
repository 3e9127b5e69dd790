/*
 * Shows the contest as a path of rocks and replays the latest change as a jump. Init builds the
 * picture as it was last shown, notes what has changed, and only then marks the change as seen in
 * the contest. The replay is a chain of callbacks: scroll to the rock, show the crowd, move the
 * winners, move the losers, then update counters, rocks and buttons. While _updateStateNow is set,
 * clicks are ignored and new changes wait. A win leads on to the win dialog and a loss to the lose
 * text, and both close this dialog.
 */
#include "game/tournaments/jumping/jumping_contest_tournament_dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "game/orders/data/task_data.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/text/text_manager.h"
#include "game/tournaments/jumping/jumping_contest_tournament.h"
#include "game/tournaments/jumping/jumping_contest_tournament_player_item.h"
#include "game/tournaments/jumping/jumping_contest_tournament_reward_panel.h"
#include "game/tournaments/jumping/jumping_contest_tournament_settings.h"
#include "game/tournaments/jumping/stage.h"
#include "game/ui/animation/transition.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::tournaments {
namespace {

using ContestDialog = JumpingContestTournamentDialog;
using PlayerItem = JumpingContestTournamentPlayerItem;

constexpr int kPlayersText = 679;

// Above the dialog's own order, and the crowd's.
constexpr int kContinueOrder = 2000;
constexpr int kArchOrder = 2005;
constexpr int kDescriptionOrder = 2010;
constexpr int kPrizeOrder = 2015;
constexpr int kLoseTextOrder = 2020;

constexpr float kAvatarScale = 0.4f;
constexpr Vec2 kCrowdSpacing{35, 22};
constexpr float kFallSpacing = 55;
constexpr Vec2 kFallRadius{180, 120};
constexpr float kFallHeight = 60;
constexpr float kLoseTextRise = 150;

constexpr float kScrollTime = 0.6f;
constexpr float kJumpTime = 1;
constexpr float kFallTime = 0.8f;
constexpr float kLeapStagger = 0.01f;
constexpr float kCounterTime = 0.4f;
constexpr float kMarkerInterval = 0.4f;
constexpr float kWinDialogDelay = 2;
constexpr float kLoseTextTime = 0.4f;
constexpr float kLoseTextPause = 1;
constexpr float kFocusTime = 0.4f;
constexpr float kNewOrderFocusDelay = 0.5f;

// The crowd is a wedge with its point in front: rows of one, two, three and so on.
Vec2 GetCrowdPosition(int index, int count) {
  // Each pass takes a full row off both index and count. Index 4 of 5 passes the rows of one and
  // two and becomes index 1 of the 2 left in row 2; its column is 1 - 0.5, so it stands at (17.5,
  // 44).
  int row = 0;
  while (index > row) {
    ++row;
    index -= row;
    count -= row;
  }
  const int countInRow = std::min(row + 1, count);
  return Vec2{static_cast<float>(index) - static_cast<float>(countInRow - 1) / 2, static_cast<float>(row)} *
         kCrowdSpacing;
}

// The losers land on an arc beyond their rock.
Vec2 GetFallPosition(int index, int count) {
  // The clamp also keeps the square root below from going negative. Of nine losers the first would
  // be at -220 and is held at -180, where the arc gives 60; the middle one lands at (0, 180).
  const float x = std::clamp((static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kFallSpacing,
                             -kFallRadius.x, kFallRadius.x);
  const float across = x / kFallRadius.x;
  return {x, kFallHeight + kFallRadius.y * std::sqrt(1 - across * across)};
}

// Each hesitates a little longer than the one before.
float GetLeapDelay(int index) {
  // The gaps grow by 0.01: indexes 0 to 3 leave after 0, 0.01, 0.03 and 0.06.
  return kLeapStagger * static_cast<float>(index * (index + 1)) / 2;
}

void FocusOnOrder() {
  Strip().TasksController()->FocusOnTaskByType(orders::TypeTask::JumpingContest, true, kFocusTime, 0);
}

void LeaveFinishedRun() {
  JumpingContestTournament& contest = JumpingContest();
  if ((contest.wasLoseStage || contest.wasWinEvent) && contest.remainingTime > 0) contest.StartWaitMode();
}

}  // namespace

REGISTER_CLASS(JumpingContestTournamentDialog);

void ContestDialog::Describe(Fields<ContestDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_closeButton", &ContestDialog::_closeButton);
  fields.Required("_aboutButton", &ContestDialog::_aboutButton);
  fields.Required("_continueButton", &ContestDialog::_continueButton);
  fields.Required("_playersCountProgressLabel", &ContestDialog::_playersCountProgressLabel);
  fields.Required("_stageProgressLabel", &ContestDialog::_stageProgressLabel);
  fields.Required("_startStagePrefab", &ContestDialog::_startStagePrefab);
  fields.Required("_middleStagePrefab", &ContestDialog::_middleStagePrefab);
  fields.Required("_finalStagePrefab", &ContestDialog::_finalStagePrefab);
  fields.Required("_stagesContainer", &ContestDialog::_stagesContainer);
  fields.Required("_archCanvas", &ContestDialog::_archCanvas);
  fields.Required("_descriptionCanvas", &ContestDialog::_descriptionCanvas);
  fields.Required("_loseTextCanvas", &ContestDialog::_loseTextCanvas);
  fields.Required("_loseTextCanvasGroup", &ContestDialog::_loseTextCanvasGroup);
  fields.Required("_mainRewardPanel", &ContestDialog::_mainRewardPanel);
  fields.Required("_playerItemPrefab", &ContestDialog::_playerItemPrefab);
}

void ContestDialog::Init() {
  JumpingContestTournament& contest = JumpingContest();
  ListenTo(_closeButton, _aboutButton, _continueButton);
  InitSorting();
  _mainRewardPanel->Init(JumpingContestTournamentSettings::Instance().GetMainRewards(), 1);
  SetLoseTextShown(false, false);
  BuildStages();
  UpdateStateStageItem(false);
  // All players, the removed among them, make up the number from before the cut;
  // CompleteUpdateState later brings it down to the active ones.
  UpdateCounters(static_cast<int>(contest.GetAllPlayers().size()), false);
  BuildPlayers();
  // Taken now, because once CheckChanges and SynchronizeValue have run GetCrowdStage can answer
  // with the next rock, and the view should start from the old one.
  const Ref<SceneObject> startingPlace = GetCrowdStage().Node();
  App().StartDeferredAction(
      1, {this, [this, startingPlace] { shell::ScrollRectExtensions::FocusOnItem(_stagesContainer, startingPlace); }});
  CheckChanges();
  UpdateButtons(false);

  // This must be read before SynchronizeValue makes the two stages equal. The percentage and the
  // removed players can be cleared below because BuildPlayers has already used them.
  _wasWinStage = contest.GetStage(false) != contest.GetStage(true);
  contest.SetNeedForceOpenDialog(false);
  contest.SynchronizeValue();
  contest.SetLastPercentageOfLosers(0);
  contest.ClearRemovedPlayers();
  LeaveFinishedRun();
  // Joined last, so that the changes Init itself makes to the contest do not come back as news.
  for (Event<>* change : {&contest.OnChangeState, &contest.OnChangeStage, &contest.OnNeedForceOpenDialog}) {
    change->Add({this, &ContestDialog::OnChangeContest});
  }
}

void ContestDialog::InitSorting() {
  const std::string& layer = GetSortingLayer();
  const int order = GetSortingOrder();
  _continueButton->SetSortingLayerAndOrder(layer, order + kContinueOrder);
  _archCanvas->SetLayerAndOrder(layer, order + kArchOrder);
  _descriptionCanvas->SetLayerAndOrder(layer, order + kDescriptionOrder);
  _mainRewardPanel->SetSortingLayerAndOrder(layer, order + kPrizeOrder);
  _loseTextCanvas->SetLayerAndOrder(layer, order + kLoseTextOrder);
}

void ContestDialog::BuildStages() {
  const Ref<SceneObject> content = _stagesContainer->Content();
  const auto add = [&](Ref<Stage> prefab) {
    const Ref<Stage> stage = Instantiate(prefab, content);
    // Each new rock goes before its siblings, so rock 0 is the last child, while _stageItems stays
    // in order of id. With five stages the ids are 0 for the start, 1 to 5 for the middle and 6
    // for the end.
    stage->Node().SetAsFirstSibling();
    stage->Init(static_cast<int>(_stageItems.size()));
    _stageItems.push_back(stage);
  };
  add(_startStagePrefab);
  for (int i = 0; i < JumpingContest().GetMaxStage(); ++i) add(_middleStagePrefab);
  add(_finalStagePrefab);
  Layout::RebuildNow(*content);
}

Stage& ContestDialog::GetCrowdStage() const {
  int id = JumpingContest().GetStage(false);
  if (id > JumpingContest().GetMaxStage()) {
    shell::Log::Assert("[JumpingContestTournamentDialog] stage > max_stage");
    id = JumpingContest().GetMaxStage();
  }
  // When the run is over the crowd belongs one rock further on. With five stages, a loss at 3
  // leads to rock 4 and a win at 5 to rock 6, the last one; the cap above keeps the index within
  // the list.
  return *_stageItems.at(static_cast<size_t>(IsRunOver() ? id + 1 : id));
}

void ContestDialog::BuildPlayers() {
  _playerItems = PlayerItem::CreateCrowd(_playerItemPrefab, GetCrowdStage().DummyToPlayers(), kAvatarScale, *this);
  for (int i = 0; const Ref<PlayerItem>& view : _playerItems) {
    view->SetLocalPositon(GetCrowdPosition(i++, static_cast<int>(_playerItems.size())));
  }
  MarkWinners();
  // Before the first jump of a run the crowd starts hidden, and ShowPlayers brings it in.
  if (JumpingContest().GetStage(false) <= 0) PlayerItem::SetCrowdShown(_playerItems, false, false);
  MarkFakeLosers();
}

void ContestDialog::MarkWinners() {
  for (const Ref<PlayerItem>& view : _playerItems) view->SetWinner(JumpingContest().IsActivePlayer(view->Player()));
}

// Those who were cut are mostly not among the few who are shown, so the same share of these falls in their place.
void ContestDialog::MarkFakeLosers() {
  const float share = JumpingContest().lastPercentageOfLosers;
  if (share <= 0 || std::ssize(_playerItems) < JumpingContestTournamentSettings::Instance().GetMaxCountVisiblePlayers())
    return;
  PlayerItems robots = _playerItems;
  std::erase_if(robots, [](const Ref<PlayerItem>& view) { return view->Player()->isReal; });
  shell::ListExtensions::Shuffle(robots);
  // Rounded up, so a share above zero takes at least one robot if there is one: 0.25 of 21 is 5.25
  // and makes 6. The clamp keeps resize from growing the list with empty references.
  robots.resize(static_cast<size_t>(ToInt(std::ceil(Clamp01(share) * static_cast<float>(robots.size())))));
  for (const Ref<PlayerItem>& view : robots) view->SetWinner(false);
}

ContestDialog::PlayerItems ContestDialog::GetPlayerItems(bool isWinner) const {
  PlayerItems views = _playerItems;
  std::erase_if(views, [&](const Ref<PlayerItem>& view) { return view->Winner() != isWinner; });
  return views;
}

void ContestDialog::CheckChanges() {
  const JumpingContestTournament& contest = JumpingContest();
  _wasLoseStage = contest.wasLoseStage;
  _wasWinEvent = contest.wasWinEvent && !_wasLoseStage;
  // A result needs a replay even when the stage has not changed, since a late player still has to
  // fall.
  _updateStateNow = IsRunOver() || contest.GetStage(false) != contest.GetStage(true);
}

void ContestDialog::UpdateCounters(int countPlayers, bool smoothly) {
  const auto& settings = JumpingContestTournamentSettings::Instance();
  _stageProgressLabel->SetProgress(JumpingContest().GetStage(true), settings.GetMaxStage(), smoothly, kCounterTime, 0,
                                   {}, {}, Ease::OutExpo);
  _playersCountProgressLabel->SetProgress(countPlayers, settings.GetMaxCountPlayers(),
                                          shell::GetText(kPlayersText) + " ", "", smoothly, kCounterTime, 0, {}, {},
                                          Ease::OutExpo);
}

void ContestDialog::UpdateStateStageItem(bool smoothly) {
  const int current = JumpingContest().GetStage(true);
  for (const Ref<Stage>& stage : _stageItems) {
    // First the flag on the rock that was left, then the clock on the next.
    const int turn = stage->Id() == current ? 2 : (stage->Id() == current - 1 ? 1 : 0);
    // With stage 3 current, rock 2 changes after 0.4, rock 3 after 0.8 and the others without
    // delay.
    stage->UpdateState(smoothly, kMarkerInterval * static_cast<float>(turn));
  }
}

void ContestDialog::UpdateButtons(bool smoothly) {
  // Init calls this before SynchronizeValue, so on the first showing of a run the button is hidden
  // and comes in after the jump.
  if (JumpingContest().GetStage(false) <= 0 || IsRunOver()) {
    _continueButton->HideScale(smoothly);
  } else {
    _continueButton->ShowScale(smoothly);
  }
}

bool ContestDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // The base class sees the click first; a pending or running replay then swallows it, so no
  // button can close the dialog halfway.
  if (!Dialog::GameObjectClickHandler(selectedObj) || _updateStateNow) return false;
  if (IsPressed(selectedObj, _closeButton)) OnClickCloseButton();
  if (IsPressed(selectedObj, _aboutButton)) Dialogs().OpenDialog(ui::TypeDialog::JumpingContestTournamentAbout);
  if (IsPressed(selectedObj, _continueButton)) ContinueGame();
  return true;
}

void ContestDialog::OnClickCloseButton() {
  Dialog::OnClickCloseButton();
  Hide(true);
}

void ContestDialog::ContinueGame() {
  Hide(true);
  FocusOnOrder();
}

bool ContestDialog::Hide(bool needRemove) {
  // The next order is put on the strip only as the dialog leaves, and the exchange makes repeated
  // calls do it once.
  if (std::exchange(_wasWinStage, false)) {
    const Ref<orders::TasksController> tasks = Strip().TasksController();
    tasks->TryCreateNewTask(true, true);
    tasks->UpdateCompletedAndSortingTaskItems(true);
    // Tied to the controller and not to this dialog, which may be gone when the delay is over.
    Tween::DelayedCall(kNewOrderFocusDelay, {tasks, [] { FocusOnOrder(); }});
  }
  return Dialog::Hide(needRemove);
}

void ContestDialog::OnChangeContest() {
  if (_updateStateNow) {
    // One flag is enough for several changes, because the later check reads the contest's present
    // state.
    _needReUpdateState = true;
  } else {
    TryReUpdateState();
  }
}

void ContestDialog::TryReUpdateState() {
  if (WillBeHide()) return;
  const JumpingContestTournament& contest = JumpingContest();
  if (contest.GetTournamentState() == JumpingContestTournamentState::Disabled) {
    Hide(true);
  } else if (contest.GetTournamentState() == JumpingContestTournamentState::Active && contest.remainingTime > 0) {
    // StartWaitMode raises OnChangeState, which can lead back into this method; the state is
    // Enable by then, so the inner call does nothing. The result flags survive for CheckChanges.
    LeaveFinishedRun();
    MarkWinners();
    CheckChanges();
    // Otherwise it starts when the dialog has come in.
    if (StateDialog() == ui::StateDialog::Shown) TryStartUpdateState();
  }
}

void ContestDialog::TryStartUpdateState() {
  if (!_updateStateNow) return;
  shell::ScrollRectExtensions::ScrollToItem(_stagesContainer, GetCrowdStage().Node(), kScrollTime,
                                            {this, &ContestDialog::ShowPlayers}, Ease::OutBack);
}

void ContestDialog::ShowPlayers() {
  PlayerItem::SetCrowdShown(_playerItems, true, true, {this, &ContestDialog::MoveWinners});
}

void ContestDialog::MoveWinners() {
  const PlayerItems winners = GetPlayerItems(true);
  // Each winner gets the same report to call after its jump, and the last call starts the losers.
  // The count must therefore match the number of views that receive it.
  const Action report = shell::AfterAll(winners.size(), {this, &ContestDialog::MoveLosers});
  for (int i = 0; const Ref<PlayerItem>& view : winners) {
    // The new parent comes first, since the target is a place in the crowd on that rock.
    view->SetParent(GetCrowdStage().DummyToPlayers());
    view->WinMovePosition(GetCrowdPosition(i, static_cast<int>(winners.size())), kJumpTime, GetLeapDelay(i), report);
    ++i;
  }
}

void ContestDialog::MoveLosers() {
  const PlayerItems losers = GetPlayerItems(false);
  const Action report = shell::AfterAll(losers.size(), {this, &ContestDialog::CompleteUpdateState});
  for (int i = 0; const Ref<PlayerItem>& view : losers) {
    // Losers keep their old parent, so their arc is measured from the rock they were standing on.
    view->LoseMovePosition(GetFallPosition(i, static_cast<int>(losers.size())), kFallTime, GetLeapDelay(i), report);
    ++i;
  }
}

void ContestDialog::CompleteUpdateState() {
  for (const Ref<PlayerItem>& loser : GetPlayerItems(false)) Destroy(loser->Node());
  // Destroyed views must leave the list, or a later replay would try to move them.
  _playerItems = GetPlayerItems(true);
  UpdateCounters(static_cast<int>(JumpingContest().activePlayers.size()), true);
  UpdateStateStageItem(true);
  UpdateButtons(true);

  // Neither ending clears _updateStateNow, so the buttons stay dead until the dialog has closed.
  if (_wasWinEvent) {
    Tween::DelayedCall(this, kWinDialogDelay, {this, &ContestDialog::OpenWinDialog});
  } else if (_wasLoseStage) {
    PlayLoseText();
  } else {
    _updateStateNow = false;
    if (std::exchange(_needReUpdateState, false)) TryReUpdateState();
  }
}

void ContestDialog::OpenWinDialog() {
  Dialogs().OpenDialog(ui::TypeDialog::JumpingContestTournamentWin);
  Hide(true);
}

void ContestDialog::PlayLoseText() {
  SetLoseTextShown(true, true);
  const auto leave = [this] { SetLoseTextShown(false, true, {this, [this] { Hide(true); }}); };
  // The text pops in for 0.4 and rests for 1, rises from 1.4 to 1.8 and then shrinks; the dialog
  // hides only after that.
  Tween::MoveLocalY(_loseTextCanvas, _loseTextCanvas->Node().LocalPosition().y + kLoseTextRise, kLoseTextTime)
      .Delay(kLoseTextTime + kLoseTextPause)
      .Ease(Ease::OutBack)
      .OnComplete({this, leave});
}

void ContestDialog::SetLoseTextShown(bool isShown, bool smoothly, Action onComplete) {
  const ui::Transition pop = ui::Pop(isShown, smoothly, kLoseTextTime);
  pop.Alpha(_loseTextAlphaLtd, _loseTextCanvasGroup, isShown ? 1 : 0);
  // Only this tween carries the callback, so it runs once for the pair.
  pop.ScaleX(_loseTextScaleLtd, _loseTextCanvas, isShown ? 1 : 0, std::move(onComplete));
}

}  // namespace game::tournaments
