/*
 * Gives out the packs that builds have earned, closes a finished location and leads the player
 * into the next one. The profile holds the lasting state: rewards received, completed locations,
 * the current id and the greeting's flag. The id can run ahead of the location on screen, so the
 * order of granting, advancing and loading matters. After a move, the title and the conversation
 * share one flag and use the dialog queue when another dialog is open.
 */
#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/castle/story/new_location_dialog.h"
#include "game/castle/story/persons_dialog_content.h"
#include "game/profile/rewards/rewards.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::castle {
namespace {

namespace Log = shell::Log;

constexpr float kQueuedDelay = ui::DialogsController::kQueuedDelay;
// After this gift the player is asked to rate the game.
constexpr int kRateRewardId = 1;

}  // namespace

// Records the pack under the profile's current location, while its id is looked up in the location
// on screen. Both must be the same location, so call this before `IncrementLocation`.
void LocationsController::GrantRewards(Ref<profile::Rewards> pack, bool updateLabels) {
  profile::GrantRewards(pack->rewards, updateLabels);
  Player().SaveRewardsForBuild(Player().GetCurrentLocationId(), GetRewardsId(pack));
}

// Packs are granted and recorded before the dialog is requested, so receiving them doesn't depend
// on the player seeing it. Several due packs share one dialog.
void LocationsController::TryGiveRewardsForBuild(float delay) {
  const std::vector<Ref<profile::Rewards>> due = GetAvailableRewardsForBuild();
  if (due.empty()) return;
  const Ref<shell::MainScene> scene = App().MainScene();
  for (const Ref<profile::Rewards>& pack : due) {
    GrantRewards(pack, false);
    if (GetRewardsId(pack) == kRateRewardId) scene->NeedTryOpenRateDialog = true;
  }
  scene->OpenLocationMediumRewardDialog(Player().GetCurrentLocationId(), due, delay);
}

// Doesn't test whether the pack was given before; `CheckLocationComplete` calls it once, behind
// the completed flag.
void LocationsController::ApplyFinalRewards() {
  if (CheckLocation()) GrantRewards(GetFinalRewards(), true);
}

// The ids are compared because the profile may already have moved on. With location 3 on screen
// and 4 in the profile this is false, although everything in 3 is built.
bool LocationsController::IsCurrentLocationBuilt() const {
  return CheckLocation() && CurrentSettings().Id() == Player().GetCurrentLocationId() &&
         CurrentSettings().CheckAllLocationObjectsBuilt();
}

void LocationsController::CheckLocationComplete(float delay) {
  if (!IsCurrentLocationBuilt() || Player().IsCurrentLocationComplete()) return;
  // Marked before anything is given, so a later call stops at the test above and the final pack
  // isn't granted twice.
  Player().SetLocationCompleted(Player().GetCurrentLocationId());
  ApplyFinalRewards();
  // The profile moves on now; the picture follows when the reward has been seen.
  const bool movesOn = Player().CheckAvailableNextLocation();
  if (movesOn) IncrementLocation();
  // The pack still belongs to the finished location, since the one on screen hasn't been replaced.
  App().MainScene()->OpenLocationFinalRewardDialog(GetFinalRewards(), movesOn, delay);
}

void LocationsController::CheckComingSoon() {
  const int id = Player().GetCurrentLocationId();
  if (!IsCurrentLocationBuilt() || Player().IsLocationWasComingSoon(id) || Player().CheckAvailableNextLocation())
    return;
  // The location is marked when the dialog opens, not when it is queued, so a queued dialog that
  // never gets its turn can be offered again. `id` is captured to mark the location that was
  // checked.
  const auto open = [id](float delay) {
    Player().SetLocationComingSoon(id);
    App().MainScene()->OpenComingSoonDialog(delay);
    return true;
  };
  if (!Dialogs().QueueIfBusy({this, [open] { return open(kQueuedDelay); }})) open(0);
}

// Changes the profile alone; the picture stays until a load.
void LocationsController::IncrementLocation() {
  Player().SetCurrentLocationId(Player().GetCurrentLocationId() + 1);
}

void LocationsController::CheckNeedTransitionToNewLocation() {
  if (!Player().IsCurrentLocationComplete() || !Player().CheckAvailableNextLocation()) return;
  IncrementLocation();
  LoadCurrentLocation(false);
}

void LocationsController::TryShowDialogsAfterTransitionToNewLocation(float delay) {
  Log::Message("[LocationTransition] Проверяем диалоги после перехода. Location={}, delay={}, dialogs={}.",
               Player().GetCurrentLocationId(), delay, Dialogs().GetCountDialogs());
  // The title has to go first: the conversation sets the flag that the title tests. With the title
  // open or queued, the conversation normally lines up behind it.
  CheckNeedShowNewLocation();
  CheckNeedShowPeronDialogAfterTransition(0);
}

bool LocationsController::CheckNeedShowNewLocation() {
  if (Player().GetCurrentLocationId() == 1) {
    Log::Message("[LocationTransition] NewLocationDialog не нужен: первая локация.");
    return false;
  }
  if (!CheckLocation()) return false;
  // The conversation's flag is all that remembers the title, so a location without one goes without. The interface,
  // put away for the final reward of the location before, then has nobody else to bring it back; but not over an
  // open dialog, which may have put it away itself.
  const Ref<PersonsDialogContent> greeting = CurrentSettings().PersonsDialogAfterTransition();
  if (!greeting) {
    if (!Dialogs().IsAnyDialogOpen()) CastleHud().ShowAllHud(true, 0);
    return false;
  }
  if (Player().IsHaveFlag(greeting->GetName())) {
    Log::Message("[LocationTransition] NewLocationDialog не нужен: установлен флаг {}.", greeting->GetName());
    return false;
  }
  if (Dialogs().IsAnyDialogOpen()) {
    Log::Message("[LocationTransition] NewLocationDialog поставлен в очередь: уже есть диалог. Dialogs={}.",
                 Dialogs().GetCountDialogs());
    // The whole method runs again when its turn comes, so every test is repeated against the state
    // at that time.
    Dialogs().AddToQueue({this, &LocationsController::CheckNeedShowNewLocation});
    return true;
  }

  Log::Message("[LocationTransition] Открываем NewLocationDialog для локации {}.", CurrentSettings().Id());
  // Nothing here brings the interface back; the conversation that follows does so when it has
  // closed.
  CastleHud().HideAllHud(false, 0);
  const auto title = Dialogs().Open<NewLocationDialog>(ui::TypeDialog::NewLocation, 0, CurrentSettings().NameTextId());
  if (!title) {
    Log::Warning("[LocationTransition] Не удалось создать NewLocationDialog.");
    return true;
  }
  title->OnHideComplete.Add([] {
    Log::Message("[LocationTransition] NewLocationDialog полностью скрыт. PersonsDialogAfterTransition: True.");
  });
  return true;
}

bool LocationsController::CheckNeedShowPeronDialogAfterTransition(float delay) {
  if (!CheckLocation()) return false;
  const Ref<PersonsDialogContent> greeting = CurrentSettings().PersonsDialogAfterTransition();
  if (!greeting) {
    Log::Message("[LocationTransition] PersonsDialogAfterTransition не настроен для текущей локации.");
    return false;
  }
  const std::string name = greeting->GetName();
  if (Player().IsHaveFlag(name)) {
    Log::Message("[LocationTransition] PersonsDialog не нужен: установлен флаг {}.", name);
    return false;
  }
  if (Dialogs().IsAnyDialogOpen()) {
    Log::Message("[LocationTransition] PersonsDialog поставлен в очередь: уже есть диалог. Dialogs={}.",
                 Dialogs().GetCountDialogs());
    // The caller's delay is dropped; from the queue the conversation opens with the queue's own.
    Dialogs().AddToQueue({this, [this] { return CheckNeedShowPeronDialogAfterTransition(kQueuedDelay); }});
    return true;
  }

  Log::Message("[LocationTransition] Открываем PersonsDialog. Content={}, delay={}.", name, delay);
  CastleHud().HideAllHud(false, 0);
  // Set at the opening, so the greeting counts as shown even if it isn't finished, and the level
  // update below runs once per greeting.
  Player().SetFlag(name, "person_dialog");
  Log::Message("[LocationTransition] Установлен флаг PersonsDialog: {}.", name);
  Player().UpdateUserLevelAfterTransitionLocation();
  App().MainScene()->OpenPersonsDialog(greeting, delay, [] {
    Log::Message("[LocationTransition] PersonsDialog полностью скрыт. Возвращаем HUD.");
    CastleHud().ShowAllHud(true, 0);
  });
  return true;
}

}  // namespace game::castle
