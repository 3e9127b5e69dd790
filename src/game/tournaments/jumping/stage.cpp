/*
 * Sets up and refreshes the places of the jumping contest, of which the numbered rocks do the real
 * work. Init gives a rock its side, number and scenery once; UpdateState then switches its flag
 * and clock to match the contest's stage, and Tick keeps the clock's text current.
 */
#include "game/tournaments/jumping/stage.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/shell/helpers/common_functions.h"
#include "game/tournaments/jumping/jumping_contest_tournament.h"
#include "game/ui/animation/transition.h"

namespace game::tournaments {
namespace {

constexpr int kCountRockGroups = 4;
constexpr float kMarkerTime = 0.4f;

}  // namespace

REGISTER_CLASS(StartStage);
REGISTER_CLASS(MiddleStage);
REGISTER_CLASS(FinalStage);

void Stage::Describe(Fields<Stage>& fields) {
  fields.Required("_root", &Stage::_root);
  fields.Required("_dummyToPlayers", &Stage::_dummyToPlayers);
}

void MiddleStage::Describe(Fields<MiddleStage>& fields) {
  fields.Base<Stage>();
  fields.Required("_flag", &MiddleStage::_flag);
  fields.Required("_placeText", &MiddleStage::_placeText);
  fields.Required("_timerObject", &MiddleStage::_timerObject);
  fields.Required("_timerText", &MiddleStage::_timerText);
  fields.Required("_leftDummy", &MiddleStage::_leftDummy);
  fields.Required("_rightDummy", &MiddleStage::_rightDummy);
}

void MiddleStage::Init(int id) {
  Stage::Init(id);
  _placeText->SetText(std::to_string(id));
  // Odd rocks stand on the right and even ones on the left. The scenery goes to the opposite
  // dummy.
  const bool isRight = id % 2 == 1;
  _root->SetLocalPosition((isRight ? _rightDummy : _leftDummy)->LocalPosition());
  // Rocks count from 1 and the four groups repeat: rock 4 gets RockGroup_4 and rock 5 gets
  // RockGroup_1 again.
  const std::string rocks =
      fmt::format("Dialogs/JumpingContestTournament/RockGroup_{}", (id - 1) % kCountRockGroups + 1);
  Assets::Instantiate(rocks, isRight ? _leftDummy : _rightDummy)->SetLocalPosition(kZero);
}

void MiddleStage::UpdateState(bool smoothly, float delay) {
  const int shown = JumpingContest().GetStage(false);
  const bool isPassed = Id() < shown;
  // Both readings of the stage must agree before the clock appears. If they are 2 and 3, rock 1
  // has its flag, and no rock shows a clock.
  const bool isPlayed = Id() == shown && shown == JumpingContest().GetStage(true);
  ui::Pop(isPassed, smoothly, kMarkerTime, delay).Scale(_scaleFlagLtd, _flag, isPassed ? kOne : kZero);
  ui::Pop(isPlayed, smoothly, kMarkerTime, delay).Scale(_scaleTimerLtd, _timerObject, isPlayed ? kOne : kZero);
}

void MiddleStage::Tick() {
  const JumpingContestTournament& contest = JumpingContest();
  // The other rocks leave their text alone, as their clocks are scaled to nothing.
  if (Id() == contest.GetStage(false))
    _timerText->SetText(shell::CommonFunctions::TimeString(contest.remainingTimeToTasks));
}

}  // namespace game::tournaments
