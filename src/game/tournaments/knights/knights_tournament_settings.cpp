/*
 * Reads the balance data of the knights race and looks up the prizes of a stage. Stages count from
 * 1 while the list counts from 0, and a stage beyond the end of the list borrows the prizes of
 * another.
 */
#include "game/tournaments/knights/knights_tournament_settings.h"

#include "engine/core/class_registry.h"
#include "game/shell/settings/required_settings.h"

namespace game::tournaments {
namespace {

constexpr int kFallbackStage = 3;

}  // namespace

REGISTER_CLASS(KnightsTournamentSettings);

void KnightsTournamentRewardsPlace::Describe(Fields<KnightsTournamentRewardsPlace>& fields) {
  fields.Required("_rewards", &KnightsTournamentRewardsPlace::_rewards);
  // A place may do without random prizes and give only its fixed ones.
  fields.Optional("_random", &KnightsTournamentRewardsPlace::_random);
}

void KnightsTournamentRewards::Describe(Fields<KnightsTournamentRewards>& fields) {
  fields.Required("place", &KnightsTournamentRewards::place);
}

void KnightsTournamentSettings::Describe(Fields<KnightsTournamentSettings>& fields) {
  fields.Required("_startCoefficient", &KnightsTournamentSettings::_startCoefficient);
  fields.Required("_shiftCoefficient", &KnightsTournamentSettings::_shiftCoefficient);
  fields.Required("_activeTime", &KnightsTournamentSettings::_activeTime);
  fields.Required("_robotTime", &KnightsTournamentSettings::_robotTime);
  fields.Required("_rewards", &KnightsTournamentSettings::_rewards);
}

const KnightsTournamentSettings& KnightsTournamentSettings::Instance() {
  return shell::LoadRequiredSettings<KnightsTournamentSettings>("Data/KnightsTournament/KnightsTournamentSettings");
}

int KnightsTournamentSettings::GetRewardsStage(int stage) const {
  // With five entries, stage 5 gives 5 and stage 6 gives 3. The signed size keeps the comparison
  // with an int free of conversion.
  return stage <= std::ssize(_rewards) ? stage : kFallbackStage;
}

const KnightsTournamentRewards& KnightsTournamentSettings::GetRewards(int stage) const {
  // Stage 6 of five entries thus reads index 2. The fallback needs at least three entries; at()
  // throws for an index outside the list, which includes a stage below 1.
  return _rewards.at(GetRewardsStage(stage) - 1);
}

}  // namespace game::tournaments
