/*
 * Defines the battle passes that depend on the player's level instead of the calendar. The shared
 * base answers who may play and how many points a task's difficulty is worth. The two seasons
 * differ in the data they hand to the base constructor and in the activities controller calls made
 * when they are generated or disabled.
 */
#include "game/events/battle_pass/undated_passes.h"

#include "engine/core/fields.h"
#include "game/events/activities_controller.h"
#include "game/shell/main_controller.h"

namespace game::events {

namespace {

// They are for players above this level.
constexpr int kUndatedLevel = 200;
constexpr int kHighestDifficulty = 4;
constexpr int kPointsForDifficulty = 5;

}  // namespace

bool UndatedPass::IsAvailable(int level, platform::DateTime, profile::Christianity) const {
  // The bound is exclusive: level 200 is refused and 201 accepted. The date and the christianity
  // are ignored.
  return level > kUndatedLevel;
}

int UndatedPass::GetCountRewardByDifficultyTask(int difficulty) const {
  if (difficulty < 0 || difficulty > kHighestDifficulty) {
    Log("not found difficulty");
    // An unknown difficulty, negative or above 4, is logged and then counted as one step past the
    // highest, so the method still returns a usable number.
    difficulty = kHighestDifficulty + 1;
  }
  // Difficulties count from 0, hence the added one: 0 gives 5 points, 4 gives 25, and the unknown
  // case, set to 5, gives 30.
  return kPointsForDifficulty * (difficulty + 1);
}

void FoolsKing::Describe(Fields<FoolsKing>& fields) {
  // UndatedPass declares no fields of its own, so the description goes straight to BattlePass.
  fields.Base<BattlePass>();
}

// The type, key, asset names, product id and dialogs all belong to this one season. A new season
// needs its own full set, along with its own pair of controller calls below.
FoolsKing::FoolsKing()
    : UndatedPass({.type = TypeEvent::FoolsKing,
                   .key = "fools_king",
                   .itemName = "battlepass_fools_king_01",
                   .groupName = "01_battlepass_fools_king",
                   .goldenPassSku = "com.quillmoorgames.fennimark_fools_king_golden_pass",
                   .infoDialog = ui::TypeDialog::FoolsKingInfo,
                   .aboutDialog = ui::TypeDialog::AboutFoolsKing,
                   .goldenPassDialog = ui::TypeDialog::FoolsKingGoldenPass,
                   .rewardDialog = ui::TypeDialog::FoolsKingAvailableReward,
                   .offerDialog = ui::TypeDialog::FoolsKingGoldenPassOffer,
                   .endTextId = 790,
                   .endRewardsTextId = 784}) {}

void FoolsKing::OnGenerate() {
  // Paired with the call in OnTryDisable, so the activities controller hears of both the start and
  // the end.
  App().ActivitiesController().OnEnabledBattlePassFoolsKing();
}

void FoolsKing::OnTryDisable() {
  App().ActivitiesController().OnDisableBattlePassFoolsKing();
}

void NewMoon::Describe(Fields<NewMoon>& fields) {
  fields.Base<BattlePass>();
}

NewMoon::NewMoon()
    : UndatedPass({.type = TypeEvent::NewMoon,
                   .key = "new_moon",
                   .itemName = "battlepass_new_moon_01",
                   .groupName = "01_battlepass_new_moon",
                   .goldenPassSku = "com.quillmoorgames.fennimark_new_moon_golden_pass",
                   .infoDialog = ui::TypeDialog::NewMoonInfo,
                   .aboutDialog = ui::TypeDialog::AboutNewMoon,
                   .goldenPassDialog = ui::TypeDialog::NewMoonGoldenPass,
                   .rewardDialog = ui::TypeDialog::NewMoonAvailableReward,
                   .offerDialog = ui::TypeDialog::NewMoonGoldenPassOffer,
                   .endTextId = 676,
                   .endRewardsTextId = 696}) {}

void NewMoon::OnGenerate() {
  // The controller has a separate pair of calls for this season, which is why these hooks are not
  // shared in UndatedPass.
  App().ActivitiesController().OnEnabledBattlePassNewMoon();
}

void NewMoon::OnTryDisable() {
  App().ActivitiesController().OnDisableBattlePassNewMoon();
}

}  // namespace game::events
