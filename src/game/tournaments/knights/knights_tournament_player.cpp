/*
 * Switches a knight between riding and standing, and lets him play an extra animation at random
 * intervals while he stands. The move and stay calls set the flag that Tick reads, so the
 * countdown runs only between rides.
 */
#include "game/tournaments/knights/knights_tournament_player.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game::tournaments::KnightsViews {
namespace {

// Seconds. Each knight draws his own delay, so a row of them does not move in step.
constexpr float kMinFunDelay = 5;
constexpr float kMaxFunDelay = 7;

}  // namespace

REGISTER_CLASS_AS(KnightsTournamentPlayer, "Dialogs.KnightsTournament.KnightsTournamentPlayer");

void KnightsTournamentPlayer::Describe(Fields<KnightsTournamentPlayer>& fields) {
  fields.Base<SortedView>();
  fields.Required("_animator", &KnightsTournamentPlayer::_animator);
}

void KnightsTournamentPlayer::PlayMoveAnimations() {
  _isMove = true;
  _animator->SetTrigger("move");
}

void KnightsTournamentPlayer::PlayStayAnimations() {
  _isMove = false;
  _animator->SetTrigger("stay");
}

void KnightsTournamentPlayer::PlayFanAnimation(Action onComplete) {
  _animator->SetTrigger("stay_fun");
  // The callback is timed by the length of the clip, not by an event from the animator.
  Tween::DelayedCall(this, _animator->ClipLength("stay_fun"), std::move(onComplete));
}

void KnightsTournamentPlayer::DrawFunDelay() {
  _delayBetweenFunAnimation = Random::Cosmetic().Range(kMinFunDelay, kMaxFunDelay);
}

void KnightsTournamentPlayer::Tick() {
  // A ride pauses the countdown without resetting it: with 3 seconds left at the start, 3 are left
  // afterwards.
  if (_isMove) return;
  _delayBetweenFunAnimation -= Time::Delta();
  if (_delayBetweenFunAnimation > 0) return;
  // Drawn as the clip starts, so the clip's own length counts towards the next delay.
  DrawFunDelay();
  PlayFanAnimation();
}

}  // namespace game::tournaments::KnightsViews
