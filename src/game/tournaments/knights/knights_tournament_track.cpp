/*
 * Plays one lane of the knights race: it slides the runner's dummy along as the shown score grows,
 * runs the finish and gives the chest away. Init has to come before the movement methods, which
 * lean on the player, the dialog and the knight that it stores. The phases move the dummy through
 * RunTo and report through a completion callback, also when there is nothing to move. Positions
 * come from the last shown values, so new points become visible once the player has been
 * synchronised. A finish is a chain of fan animation, run and hand-over, and `_isFinishing` with
 * `_onFinished` lets several callers wait for the same one.
 */
#include "game/tournaments/knights/knights_tournament_track.h"

#include <cmath>

#include "engine/core/class_registry.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/tournaments/knights/knights_tournament.h"
#include "game/tournaments/knights/knights_tournament_chest.h"
#include "game/tournaments/knights/knights_tournament_dialog.h"
#include "game/tournaments/knights/knights_tournament_player.h"
#include "game/tournaments/knights/knights_tournament_player_panel.h"
#include "game/ui/animation/transition.h"

namespace game::tournaments {
namespace {

// Above the dialog's own order.
constexpr int kKnightOrder = 100;
// Lanes 0, 1 and 2 put their knights 100, 110 and 120 above the dialog. Up to lane 39, at 490, a
// knight stays below the plates.
constexpr int kKnightOrderStep = 10;
constexpr int kPlateOrder = 500;

}  // namespace

REGISTER_CLASS(KnightsTournamentTrack);
REGISTER_CLASS(KnightsTournamentFinishingTape);

void KnightsTournamentTrack::Describe(Fields<KnightsTournamentTrack>& fields) {
  fields.Required("_playerDummy", &KnightsTournamentTrack::_playerDummy);
  fields.Required("_chestDummy", &KnightsTournamentTrack::_chestDummy);
  fields.Required("_startDummy", &KnightsTournamentTrack::_startDummy);
  fields.Required("_finishDummy", &KnightsTournamentTrack::_finishDummy);
  fields.Required("_finishingTapeUpDummy", &KnightsTournamentTrack::_finishingTapeUpDummy);
  fields.Required("_finishingTapeDownDummy", &KnightsTournamentTrack::_finishingTapeDownDummy);
  fields.Required("_separatorUp", &KnightsTournamentTrack::_separatorUp);
  fields.Required("_separatorDown", &KnightsTournamentTrack::_separatorDown);
  fields.Required("_downDummy", &KnightsTournamentTrack::_downDummy);
  fields.Required("_knightsTournamentPlayerPanel", &KnightsTournamentTrack::_knightsTournamentPlayerPanel);
}

void KnightsTournamentTrack::Init(Ref<KnightsTournamentDialog> dialog, std::shared_ptr<RacePlayer> player, int id) {
  _dialog = dialog;
  _player = std::move(player);
  // Taken before the dummy is moved to the start, because progress 0 lies here. Read afterwards,
  // it would give the start's x for a runner who has not left yet.
  _initPlayerDummyPosition = _playerDummy->LocalPosition();
  if (!_player->wasStarted) _playerDummy->SetLocalPosition(_startDummy->LocalPosition());

  _knightsTournamentPlayerPanel->Init(*_player);
  _knightsTournamentPlayerPanel->SetSortingLayerAndOrder(dialog->GetSortingLayer(),
                                                         dialog->GetSortingOrder() + kPlateOrder);

  // Both events refresh the whole dialog instead of moving this knight, since its position follows
  // `lastScore`, which new points leave alone.
  const auto update = [this] { _dialog->UpdateStateDialog(); };
  _player->OnChangeScore.Add({this, update});
  _player->OnChangePrizePlace.Add({this, update});

  _playerItem = Instantiate(dialog->KnightTemplate(_player->isReal), _playerDummy);
  _playerItem->Node().SetLocalPosition(kZero);
  _playerItem->SetSortingLayerAndOrder(dialog->GetSortingLayer(),
                                       dialog->GetSortingOrder() + kKnightOrder + kKnightOrderStep * id);
}

int KnightsTournamentTrack::KnightOrder() const {
  return _playerItem->GetSortingOrder();
}

void KnightsTournamentTrack::SetUpTrack() {
  _separatorUp->SetActive(false);
  _separatorDown->SetActive(false);
}

void KnightsTournamentTrack::SetMiddleTrack() {
  _separatorDown->SetActive(false);
}

void KnightsTournamentTrack::SetChest(Ref<KnightsTournamentChest> chest) {
  // The former links are cut before the new ones are made: the chest's old lane forgets it, then
  // this lane's old chest is released. Given the chest it already holds, the lane first forgets it
  // and then links it again. `chest` must not be null.
  if (chest->Track()) chest->Track()->ForgetChest();
  if (_chest) _chest->ForgeTrack();
  _chest = chest;
  chest->SetTrack(this);
}

float KnightsTournamentTrack::GetPlayerPositionXByProgress(float progress) const {
  // With a resting x of 100 and a tape at 500, progress 0.25 gives 200.
  return Lerp(_initPlayerDummyPosition.x, _finishingTapeUpDummy->LocalPosition().x, progress);
}

Vec2 KnightsTournamentTrack::GetScorePosition() const {
  const float progress =
      shell::CommonFunctions::CalculateProgress(_player->lastScore, KnightsRace().countScoreToWinStage);
  return {GetPlayerPositionXByProgress(progress), _playerDummy->LocalPosition().y};
}

void KnightsTournamentTrack::RunTo(Vec2 position, bool smoothly, float time, float delay, Action onComplete) {
  if (smoothly) _playerItem->PlayMoveAnimations();
  const auto arrive = [this, smoothly, onComplete] {
    if (smoothly) _playerItem->PlayStayAnimations();
    onComplete();
  };
  ui::Transition{smoothly, time, delay, Ease::InOutSine}.MoveLocal(_moveLtd, _playerDummy, position, {this, arrive});
}

void KnightsTournamentTrack::UpdateStartScores() {
  _knightsTournamentPlayerPanel->UpdateScores(false, _player->lastScore);
}

void KnightsTournamentTrack::MovePlayerFromStartPosition(bool smoothly, float time, float delay, Action onComplete) {
  if (_player->wasStarted) return onComplete();
  // Recorded before the run begins, so a dialog closed half-way does not send the knight back to
  // the start when it is next opened.
  _player->SetWasStarted(true);
  _playerDummy->SetLocalPosition(_startDummy->LocalPosition());
  UpdateStartScores();
  RunTo(GetScorePosition(), smoothly, time, delay, std::move(onComplete));
}

void KnightsTournamentTrack::UpdatePlayerPosition(bool smoothly, float time, float delay, Action onComplete) {
  if (!_player->wasStarted || _player->wasFinished) return onComplete();
  // Comes before the position checks, so the plate's figures change even when the knight is
  // already in place or on its way to the finish.
  _knightsTournamentPlayerPanel->UpdateScores(smoothly, _player->lastScore, time);
  const Vec2 position = GetScorePosition();
  // During a finish the knight is heading for `_finishDummy`, and a move to its score position
  // would pull it off that course.
  if (_isFinishing || Approximately(position.x, _playerDummy->LocalPosition().x)) return onComplete();
  RunTo(position, smoothly, time, delay, std::move(onComplete));
}

void KnightsTournamentTrack::UpdateMoveToFinish(bool smoothly, float time, float delay, Action onComplete) {
  // With three prize places, both 0 (not there yet) and 4 (too late for a prize) report at once.
  if (_player->lastPrizePlace < 1 || _player->lastPrizePlace > KnightsRace().GetCountPrizePlace()) return onComplete();
  // Joins the finish in progress instead of starting it again; the callback is raised with the
  // first one's at the end of HandOverChest.
  if (_isFinishing) return _onFinished.Add(std::move(onComplete));
  if (_player->wasFinished) {
    _playerDummy->SetLocalPosition(_finishDummy->LocalPosition());
    // The player's own chest has gone with the reward dialog.
    return _chest ? _chest->PlayTakeAnimation(false, 0, std::move(onComplete)) : onComplete();
  }
  // Reporting here keeps the caller from waiting for ever. `wasFinished` stays false, so a later
  // call can still play the finish once a chest is set.
  if (!_chest) {
    shell::Log::Assert("[KnightsTournamentTrack] Assert!");
    return onComplete();
  }

  // The flag and the callback are in place before the animation starts, so even a chain that
  // completes immediately finds them.
  _isFinishing = true;
  _onFinished.Add(std::move(onComplete));
  _dialog->TryRemoveRewardsPanel();
  // `delay` is kept for the chest, while the run itself starts with 0 as soon as the fan animation
  // ends.
  const Action handOver{this, [this, smoothly, delay] { HandOverChest(smoothly, delay); }};
  _playerItem->PlayFanAnimation(
      {this, [this, smoothly, time, handOver] { MovePlayerToFinishPosition(smoothly, time, 0, handOver); }});
}

void KnightsTournamentTrack::MovePlayerToFinishPosition(bool smoothly, float time, float delay, Action onComplete) {
  // Saved before the run, so a dialog opened after an interruption puts the knight straight on the
  // finish.
  _player->SetWasFinished(true);
  RunTo(_finishDummy->LocalPosition(), smoothly, time, delay, std::move(onComplete));
}

void KnightsTournamentTrack::HandOverChest(bool smoothly, float delay) {
  const auto report = [this] {
    // Cleared before the callbacks run: one that asks for the finish again then takes the
    // `wasFinished` branch instead of queueing behind a finish that is over.
    _isFinishing = false;
    _onFinished.RaiseAndClear();
  };
  if (_player->isReal) {
    _dialog->OpenRewardDialog(_chest, {this, report});
  } else {
    _chest->PlayTakeAnimation(smoothly, delay, {this, report});
  }
}

void KnightsTournamentFinishingTape::Init(const SceneObject& upDummy, const SceneObject& downDummy) {
  const Vec2 up = upDummy.WorldPosition();
  const Vec2 down = downDummy.WorldPosition();
  // The distance is in world units and the size in local ones, hence the division. Dummies at y
  // 300 and -100 with a world scale of 2 give a height of 200, centred on 100.
  Node().SetSize({Node().Size().x, std::abs(up.y - down.y) / Node().WorldScale().y});
  Node().SetWorldPosition({up.x, (up.y + down.y) / 2});
}

}  // namespace game::tournaments
