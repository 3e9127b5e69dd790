/*
 * Loads the contest's tuning values from one settings asset and answers two questions that need
 * more than a plain read: what share of the players drops out, and how hard a stage's task is.
 */
#include "game/tournaments/jumping/jumping_contest_tournament_settings.h"

#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "game/shell/log.h"
#include "game/shell/settings/required_settings.h"

namespace game::tournaments {

REGISTER_CLASS(JumpingContestTournamentSettings);

void JumpingContestTournamentSettings::Describe(Fields<JumpingContestTournamentSettings>& fields) {
  fields.Required("_mainRewards", &JumpingContestTournamentSettings::_mainRewards);
  fields.Required("_maxCountPlayers", &JumpingContestTournamentSettings::_maxCountPlayers);
  fields.Required("_maxCountVisiblePlayers", &JumpingContestTournamentSettings::_maxCountVisiblePlayers);
  fields.Required("_minimumPercentageOfLosers", &JumpingContestTournamentSettings::_minimumPercentageOfLosers);
  fields.Required("_maximumPercentageOfLosers", &JumpingContestTournamentSettings::_maximumPercentageOfLosers);
  fields.Required("_timeToCompleteTask", &JumpingContestTournamentSettings::_timeToCompleteTask);
  fields.Required("_maxStage", &JumpingContestTournamentSettings::_maxStage);
  fields.Required("_difficultyOfTasks", &JumpingContestTournamentSettings::_difficultyOfTasks);
}

const JumpingContestTournamentSettings& JumpingContestTournamentSettings::Instance() {
  return shell::LoadRequiredSettings<JumpingContestTournamentSettings>(
      "Data/JumpingContestTournament/JumpingContestTournamentSettings");
}

// Turns percents into a fraction: limits of 20 and 40 give a value from 0.2 to 0.4. Each call
// draws anew, so a caller that needs a steady value must keep it.
float JumpingContestTournamentSettings::GetPercentageOfLosers() const {
  constexpr float kPercent = 0.01f;
  return Random::Range(static_cast<float>(_minimumPercentageOfLosers) * kPercent,
                       static_cast<float>(_maximumPercentageOfLosers) * kPercent);
}

int JumpingContestTournamentSettings::GetDifficultyOfTasksByStage(int stage) const {
  // Stage 1 reads entry 0, so the list needs an entry for each stage up to _maxStage.
  if (stage >= 1 && stage <= _maxStage) return _difficultyOfTasks.at(stage - 1);
  shell::Log::AssetBox("not found difficultyOfTasks by stage {0}", stage);
  // A stage below 1 gets the first entry and one past _maxStage the last.
  return _difficultyOfTasks.at(stage < 1 ? 0 : _difficultyOfTasks.size() - 1);
}

}  // namespace game::tournaments
