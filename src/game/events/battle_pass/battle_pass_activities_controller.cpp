/*
 * Keeps the five passes in one saved document and stands between them and the game. Time and spent
 * energy go to every pass, and each ignores them unless it is Active. Merges concern just the
 * first pass that is not disabled, which may hand over an item that it owes.
 */
#include "game/events/battle_pass/battle_pass_activities_controller.h"

#include "engine/core/fields.h"
#include "game/profile/user.h"

namespace game::events {

namespace {

// Fills the empty pointers and keeps the passes that are already there, with their progress.
// GetBattlePasses dereferences all five, so none may stay null.
template <class... Passes>
void CreateMissing(std::shared_ptr<Passes>&... passes) {
  ((passes = passes ? passes : std::make_shared<Passes>()), ...);
}

}  // namespace

void BattlePassActivitiesController::Describe(Fields<BattlePassActivitiesController>& fields) {
  fields.Base<TimedDocument>();
  fields.Optional("christmas", &BattlePassActivitiesController::christmas);
  fields.Optional("easterPreparations", &BattlePassActivitiesController::easterPreparations);
  fields.Optional("foolsKing", &BattlePassActivitiesController::foolsKing);
  fields.Optional("newMoon", &BattlePassActivitiesController::newMoon);
  fields.Optional("halloween", &BattlePassActivitiesController::halloween);
}

Ref<BattlePassActivitiesController> BattlePassActivitiesController::Instance() {
  return InstanceOf<BattlePassActivitiesController>();
}

BattlePassActivitiesController::BattlePassActivitiesController()
    : ActivityDocument({.key = "battle_pass_activities",
                        .reportName = "battle_pass",
                        .fields = FieldsOf<BattlePassActivitiesController>()}) {}

void BattlePassActivitiesController::Init() {
  CreateMissing(christmas, easterPreparations, foolsKing, newMoon, halloween);
  ActivityDocument::Init();
}

// The check keeps a repeated call for the same profile from subscribing twice, which would count
// spent energy double. Another profile object is subscribed to afresh.
void BattlePassActivitiesController::Start() {
  if (_subscribedProfile.Get() == &Player()) return;
  _subscribedProfile = Player();
  Player().OnDecrementEnergy.Add({this, &BattlePassActivitiesController::OnDecrementEnergy});
}

void BattlePassActivitiesController::UpdateTime(double deltaTime, bool /*afterLoadGame*/, bool /*afterFocus*/) {
  for (const Ref<BattlePass>& pass : GetBattlePasses()) pass->UpdateTime(deltaTime);
}

void BattlePassActivitiesController::OnDecrementEnergy(int value) {
  for (const Ref<BattlePass>& pass : GetBattlePasses()) pass->OnDecrementEnergy(value);
}

// A new pass needs a place here and in the array's size, as well as in Describe and Init.
std::array<Ref<BattlePass>, 5> BattlePassActivitiesController::GetBattlePasses() const {
  return {*christmas, *easterPreparations, *foolsKing, *newMoon, *halloween};
}

// The order of GetBattlePasses decides if more than one is running. A Finished pass counts too.
Ref<BattlePass> BattlePassActivitiesController::GetActiveBattlePass() const {
  for (const Ref<BattlePass>& pass : GetBattlePasses()) {
    if (pass->IsActive()) return pass;
  }
  return nullptr;
}

std::vector<Ref<BattlePass>> BattlePassActivitiesController::GetAllActiveBattlePass() const {
  if (const Ref<BattlePass> pass = GetActiveBattlePass()) return {pass};
  return {};
}

Ref<board::ItemSettings> BattlePassActivitiesController::TryGetItemSettingsForGameField() {
  const Ref<BattlePass> pass = GetActiveBattlePass();
  if (!pass || !pass->HasBoardItems()) return nullptr;
  // The order matters: ProbabilityItemForGameField counts the merge, so it is asked last and
  // merges with nothing owed leave the countdown alone.
  if (!pass->IsHaveItemsForGameField() || !pass->ProbabilityItemForGameField()) return nullptr;
  pass->DecrementItemForGameField();
  return pass->GetItemSettingsForGameField();
}

}  // namespace game::events
