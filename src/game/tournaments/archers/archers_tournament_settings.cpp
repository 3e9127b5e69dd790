/*
 * Loads the duel's time, its ladder of stages and its track of milestones from one settings asset,
 * and answers lookups in them by id or by address. Ids outside a list are clamped to its nearest
 * end, so a lookup in a filled list yields an element for any id. Milestones store only the wins
 * added since the one before, so totals are summed in list order.
 */
#include "game/tournaments/archers/archers_tournament_settings.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/shell/log.h"
#include "game/shell/settings/required_settings.h"

namespace game::tournaments {

REGISTER_CLASS(ArchersTournamentSettings);

void ArchersTournamentPrize::Describe(Fields<ArchersTournamentPrize>& fields) {
  fields.Required("rewards", &ArchersTournamentPrize::rewards);
  fields.Optional("randomRewards", &ArchersTournamentPrize::randomRewards);
}

// Works on a copy, so that appending the random rewards leaves the shared settings as they were.
std::vector<Ref<profile::RewardSettings>> ArchersTournamentPrize::GetAllRewardSettings() const {
  std::vector<Ref<profile::RewardSettings>> all = rewards->rewards;
  all.insert(all.end(), randomRewards.begin(), randomRewards.end());
  return all;
}

void ArchersTournamentStage::Describe(Fields<ArchersTournamentStage>& fields) {
  fields.Base<ArchersTournamentPrize>();
  fields.Required("timeToWinRobot", &ArchersTournamentStage::timeToWinRobot);
  fields.Optional("starCoefficient", &ArchersTournamentStage::starCoefficient);
}

void ArchersTournamentWin::Describe(Fields<ArchersTournamentWin>& fields) {
  fields.Base<ArchersTournamentPrize>();
  fields.Required("countWin", &ArchersTournamentWin::countWin);
}

void ArchersTournamentSettings::Describe(Fields<ArchersTournamentSettings>& fields) {
  fields.Required("_activeTime", &ArchersTournamentSettings::_activeTime);
  fields.Required("_win", &ArchersTournamentSettings::_win);
  fields.Required("_stages", &ArchersTournamentSettings::_stages);
}

const ArchersTournamentSettings& ArchersTournamentSettings::Instance() {
  return shell::LoadRequiredSettings<ArchersTournamentSettings>("Data/ArchersTournament/ArchersTournamentSettings");
}

// An id past the end quietly gives the last stage: with 5 stages, id 7 reads index 4. Only a
// negative id is reported, and it then reads index 0. With an empty list `at` throws.
const ArchersTournamentStage& ArchersTournamentSettings::GetStageById(int id) const {
  if (id < 0) shell::Log::Assert("[ArchersTournamentSettings] no stage {}", id);
  return _stages.at(std::min<size_t>(std::max(id, 0), _stages.size() - 1));
}

// Unlike a stage, a milestone does not repeat, so an id past the end is reported too before it is
// clamped.
const ArchersTournamentWin& ArchersTournamentSettings::GetWinById(int id) const {
  if (id < 0 || id >= std::ssize(_win)) shell::Log::Assert("[ArchersTournamentSettings] no milestone {}", id);
  return _win.at(std::min<size_t>(std::max(id, 0), _win.size() - 1));
}

int ArchersTournamentSettings::GetMaxCountWin() const {
  return _win.empty() ? 0 : GetCountWinToReward(_win.back());
}

// With `countWin` values of 3, 5 and 10, the second milestone gives 3 + 5 = 8. A milestone that is
// not an element of `_win`, such as a copy, never matches, and the sum of the whole track, 18,
// comes back.
int ArchersTournamentSettings::GetCountWinToReward(const ArchersTournamentWin& win) const {
  int count = 0;
  for (const ArchersTournamentWin& milestone : _win) {
    count += milestone.countWin;
    if (&milestone == &win) break;
  }
  return count;
}

// Compares addresses, not contents, so a copy of a milestone gives -1.
int ArchersTournamentSettings::GetIdArchersTournamentWin(const ArchersTournamentWin& win) const {
  const auto found = std::ranges::find_if(_win, [&](const auto& milestone) { return &milestone == &win; });
  return found == _win.end() ? -1 : static_cast<int>(found - _win.begin());
}

}  // namespace game::tournaments
