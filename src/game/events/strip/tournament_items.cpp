/*
 * Drives the strip buttons of three tournaments on top of a shared base, which handles the click,
 * the time text and the progress label. Each `Init` calls `InitButton` first, fills the button
 * without animation, then subscribes to its tournament and to the closing of dialogs. Later events
 * animate the change. A tournament that is not in a running stage shows `kUnknown` in place of
 * figures. The knights' button also holds back changes while dialogs are open and catches up when
 * they close.
 */
#include "game/events/strip/tournament_items.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/events/strip/tournaments_controller.h"
#include "game/orders/strip/star_flight.h"
#include "game/shell/helpers/common_functions.h"
#include "game/tournaments/local_tournaments.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::events::strip {
namespace {

using tournaments::ArchersDuel;
using tournaments::ArchersTournamentState;
using tournaments::JumpingContest;
using tournaments::JumpingContestTournamentState;
using tournaments::KnightsRace;
using tournaments::KnightsTournamentState;
using ui::TypeDialog;

constexpr float kProgressTime = 0.4f;
constexpr const char* kUnknown = "?";
constexpr float kStarTrailTime = 1;

bool IsAnyOpen(std::initializer_list<TypeDialog> types) {
  return std::ranges::any_of(types, [](TypeDialog type) { return Dialogs().IsHaveDialog(type); });
}

bool IsKnightsRacing() {
  return KnightsRace().GetTournamentState() == KnightsTournamentState::Active;
}

}  // namespace

// `TournamentItem` is not registered: its `OpenDialog` is pure virtual, so it exists only as a
// base of the three buttons.
REGISTER_CLASS(Cup);
REGISTER_CLASS(KnightTournamentItem);
REGISTER_CLASS(ArchersTournamentItem);
REGISTER_CLASS(JumpingContestTournamentItem);

void TournamentItem::Describe(Fields<TournamentItem>& fields) {
  fields.Base<EventItem>();
  fields.Required("_button", &TournamentItem::_button);
  fields.Required("_progresText", &TournamentItem::_progresText);
  fields.Required("_timeText", &TournamentItem::_timeText);
}

// Must come before anything else in a derived `Init`: it sets `_tournament`, which the time text
// reads.
void TournamentItem::InitButton(Ref<tournaments::Tournament> tournament) {
  EventItem::Init();
  _tournament = tournament;
  ListenTo(_button);
  UpdateTimeText();
}

bool TournamentItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!AcceptsClick(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) OpenDialog();
  return true;
}

void TournamentItem::Tick() {
  EventItem::Tick();
  // Until `InitButton` has run there is no tournament to read the time from.
  if (_tournament) UpdateTimeText();
}

void TournamentItem::UpdateTimeText() {
  // Time that has run out is held at zero, so the text never gets a negative value.
  _timeText->SetText(shell::CommonFunctions::TimeString(std::max(_tournament->remainingTime, 0.0)));
}

void TournamentItem::ShowProgress(int progress, int target, bool smoothly) {
  _progresText->SetProgress(progress, target, smoothly, kProgressTime, 0, {}, {}, Ease::OutExpo);
}

void TournamentItem::ShowNoProgress() {
  _progresText->SetText(kUnknown);
}

// ---- The knights race

void Cup::Describe(Fields<Cup>& fields) {
  fields.Required("_stage", &Cup::_stage);
  fields.Required("_placeText", &Cup::_placeText);
}

void Cup::SetPlace(const std::string& place) {
  _placeText->SetText(place);
}

void KnightTournamentItem::Describe(Fields<KnightTournamentItem>& fields) {
  fields.Base<TournamentItem>();
  fields.Required("_animator", &KnightTournamentItem::_animator);
  fields.Required("_cups", &KnightTournamentItem::_cups);
}

void KnightTournamentItem::Init() {
  InitButton(KnightsRace());
  // `_currentStage` starts at -1, so the first real stage counts as a change and sets the cup.
  UpdateCup(false);
  // Forced, because a dialog may be open while the button is made, and the label would then be
  // left unfilled.
  UpdateProgress(false, true);
  KnightsRace().OnChangeScores.Add({this, &KnightTournamentItem::UpdatePlace});
  // A rival's points can move the player's rank but not the player's own progress, so the two
  // events update different parts.
  KnightsRace().OnChangeScoresRealPlayer.Add({this, [this] { UpdateProgress(true, false); }});
  KnightsRace().OnChangeState.Add({this, &KnightTournamentItem::Refresh});
  Dialogs().OnHideDialog.Add({this, [this](TypeDialog) { Refresh(); }});
}

void KnightTournamentItem::WhenEnabled() {
  // Makes up for a cup change that came while the animator was off. It jumps straight to the
  // resting pose, as the moment for the transition has passed.
  if (_cupUpdatePending) ApplyCup(false);
}

void KnightTournamentItem::OpenDialog() {
  if (IsKnightsRacing()) {
    Dialogs().OpenDialog(TypeDialog::KnightsTournament);
  } else if (KnightsRace().IsActiveTournament()) {
    TournamentsController::OpenKnightsTournamentStateDialog(0);
  }
}

void KnightTournamentItem::Refresh() {
  // While one of the race's own dialogs is open, the news waits. Closing the last of them fires
  // `OnHideDialog`, which leads back here.
  if (IsAnyOpen({TypeDialog::KnightsTournament, TypeDialog::KnightsTournamentAbout, TypeDialog::KnightsTournamentReward,
                 TypeDialog::KnightsTournamentState})) {
    return;
  }
  UpdateCup(true);
  // Not forced: an unrelated open dialog still stops the progress, though the cup above has
  // already changed.
  UpdateProgress(true, false);
}

void KnightTournamentItem::UpdateCup(bool smoothly) {
  UpdatePlace();
  const int stage = KnightsRace().GetCurrentStage();
  // The new stage is stored and the old one compared in one step. Going from 1 to 2, the exchange
  // gives 1 and the cup changes; the next call gives 2 and nothing is replayed.
  if (std::exchange(_currentStage, stage) != stage) ApplyCup(smoothly);
}

void KnightTournamentItem::ApplyCup(bool smoothly) {
  // A switched-off animator cannot play the change. `UpdateCup` has already stored the stage and
  // will not call again for it, so this flag is what brings the cup up to date in `WhenEnabled`.
  _cupUpdatePending = !_animator->IsActiveAndEnabled();
  if (_cupUpdatePending) return;
  // Triggers left from an earlier change could otherwise fire after this one and lead to an old
  // cup.
  _animator->ResetTriggers();
  if (smoothly) {
    // Stage 2 fires the trigger `stage_2`, which plays the change; the other branch starts
    // `stage_2_stay` from its beginning.
    _animator->SetTrigger(fmt::format("stage_{0}", _currentStage));
  } else {
    _animator->PlayFrom(fmt::format("stage_{0}_stay", _currentStage), 0);
  }
}

void KnightTournamentItem::UpdatePlace() {
  const std::string place = IsKnightsRacing() ? std::to_string(KnightsRace().GetPlaceRealPlayer(true)) : kUnknown;
  // All cups get the rank, so it is right on whichever one the animator shows.
  for (const Ref<Cup>& cup : _cups) cup->SetPlace(place);
}

void KnightTournamentItem::UpdateProgress(bool smoothly, bool force) {
  // With a dialog open the label keeps its old figures, so the player sees them move after it
  // closes. `Refresh` makes up for it on `OnHideDialog`.
  if (!force && Dialogs().IsAnyDialogOpen()) return;
  if (!IsKnightsRacing()) return ShowNoProgress();
  ShowProgress(KnightsRace().GetScoresRealPlayer(), KnightsRace().GetCountScoreToWinStage(), smoothly);
}

// ---- The archers duel

void ArchersTournamentItem::Describe(Fields<ArchersTournamentItem>& fields) {
  fields.Base<TournamentItem>();
  fields.Required("_placeImage", &ArchersTournamentItem::_placeImage);
  fields.Required("_spriteNoPlace", &ArchersTournamentItem::_spriteNoPlace);
  fields.Required("_spriteFirstPlace", &ArchersTournamentItem::_spriteFirstPlace);
  fields.Required("_spriteSecondPlace", &ArchersTournamentItem::_spriteSecondPlace);
}

void ArchersTournamentItem::Init() {
  InitButton(ArchersDuel());
  UpdateProgress(false);
  UpdatePlace();
  // Each action is shared by several events; a change of state needs both, as medal and progress
  // depend on it in different ways.
  const Action updateProgress{this, [this] { UpdateProgress(true); }};
  const Action updatePlace{this, &ArchersTournamentItem::UpdatePlace};
  ArchersDuel().OnChangeScores.Add(updatePlace);
  ArchersDuel().OnChangeScoresRealPlayer.Add(updateProgress);
  ArchersDuel().OnChangeState.Add(updateProgress);
  ArchersDuel().OnChangeState.Add(updatePlace);
  const auto onHideDialog = [this](TypeDialog) {
    // Only the progress is repeated here; the medal is set as soon as its events arrive, whatever
    // dialogs are open.
    if (!IsAnyOpen(
            {TypeDialog::ArchersTournament, TypeDialog::ArchersTournamentState, TypeDialog::ArchersTournamentAbout}))
      UpdateProgress(true);
  };
  Dialogs().OnHideDialog.Add({this, onHideDialog});
}

void ArchersTournamentItem::OpenDialog() {
  // The search for an opponent is tested first and has its own dialog; in other states a running
  // tournament opens the main one.
  if (ArchersDuel().GetTournamentState() == ArchersTournamentState::SearchOpponent) {
    TournamentsController::OpenArchersTournamentStateDialog(0);
  } else if (ArchersDuel().IsActiveTournament()) {
    TournamentsController::OpenArchersTournamentDialog(0);
  }
}

void ArchersTournamentItem::UpdatePlace() {
  if (ArchersDuel().GetTournamentState() == ArchersTournamentState::Active) {
    // Rank 1 gives the first medal, any other rank the second.
    _placeImage->SetSprite(ArchersDuel().GetPlaceRealPlayer(true) == 1 ? _spriteFirstPlace : _spriteSecondPlace);
  } else {
    _placeImage->SetSprite(_spriteNoPlace);
  }
  // Needed after each change of sprite, or the new picture would be stretched to the size of the
  // previous one.
  _placeImage->SetNativeSize();
}

void ArchersTournamentItem::UpdateProgress(bool smoothly) {
  const ArchersTournamentState state = ArchersDuel().GetTournamentState();
  // A completed stage still shows its final scores, although `UpdatePlace` has by then gone back
  // to the sprite without a place.
  if (state != ArchersTournamentState::Active && state != ArchersTournamentState::CompleteStage)
    return ShowNoProgress();
  ShowProgress(ArchersDuel().GetScoresRealPlayer(), ArchersDuel().GetCountScoreToWinStage(), smoothly);
}

// ---- The jumping contest

void JumpingContestTournamentItem::Describe(Fields<JumpingContestTournamentItem>& fields) {
  fields.Base<TournamentItem>();
  fields.Required("_dummyStar", &JumpingContestTournamentItem::_dummyStar);
}

void JumpingContestTournamentItem::Init() {
  InitButton(JumpingContest());
  UpdateProgress(false);
  JumpingContest().OnChangeState.Add({this, [this] { UpdateProgress(true); }});
  // Runs after any dialog closes, with no check for others still open, unlike the two buttons
  // above.
  Dialogs().OnHideDialog.Add({this, [this](TypeDialog) { UpdateProgress(true); }});
}

void JumpingContestTournamentItem::OpenDialog() {
  // The active state has its own dialog; a tournament that runs in another state explains itself
  // in the state dialog.
  if (JumpingContest().GetTournamentState() == JumpingContestTournamentState::Active) {
    TournamentsController::OpenJumpingContestTournamentDialog(0);
  } else if (JumpingContest().IsActiveTournament()) {
    TournamentsController::OpenJumpingContestTournamentStateDialog(0);
  }
}

void JumpingContestTournamentItem::UpdateProgress(bool smoothly) {
  if (JumpingContest().GetTournamentState() != JumpingContestTournamentState::Active) return ShowNoProgress();
  // Progress here counts stages, not scores: at stage 3 of 7 the label gets 3 and 7.
  ShowProgress(JumpingContest().GetStage(true), JumpingContest().GetMaxStage(), smoothly);
}

void JumpingContestTournamentItem::PlayStarFx(Vec2 start, Action onComplete) {
  // The star ends at `_dummyStar`; `start` and `onComplete` come from the caller.
  orders::PlayStarFlight(*this, _dummyStar, start, kStarTrailTime, std::move(onComplete));
}

}  // namespace game::events::strip
