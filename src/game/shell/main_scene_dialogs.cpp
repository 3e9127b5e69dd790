/*
 * Opens the main scene's dialogs, or puts the request in the dialogs controller's queue while
 * another one is in the way. An opener that can wait hands itself to QueueIfBusy as the retry
 * before it creates or opens anything. A queued retry runs the same opener from the top, so its
 * conditions are judged again when its turn comes. The store and the reward dialogs need data
 * before they appear and are therefore created, filled and shown in separate steps.
 */
#include "engine/core/log.h"
#include "game/castle/story/persons_dialog.h"
#include "game/castle/story/persons_dialog_content.h"
#include "game/hud/rewards/chest_reward_dialog.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/shell/services/android_in_app_update_controller.h"
#include "game/shell/settings/update_settings.h"
#include "game/side_events/balloon/balloon_adventure.h"
#include "game/store/offers/offers.h"
#include "game/store/store_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::shell {
namespace {

using ui::TypeDialog;

constexpr float kQueuedDelay = ui::DialogsController::kQueuedDelay;

}  // namespace

// The retry does not keep the delay first asked for: from the queue the opener runs with
// kQueuedDelay.
bool MainScene::QueueIfBusy(bool (MainScene::*opener)(float)) {
  return Dialogs().QueueIfBusy({this, [this, opener] { return (this->*opener)(kQueuedDelay); }});
}

// The opener passed in must be the calling method itself, so that a queued request goes through
// its checks again. True covers both a waiting and an opened dialog.
bool MainScene::OpenOrQueue(TypeDialog type, float delay, bool (MainScene::*opener)(float)) {
  return QueueIfBusy(opener) || Dialogs().OpenDialog(type, delay);
}

bool MainScene::TryShowCutScene(float delay) {
  return !App().User().IsHaveFlag("was_shown_cut_scene") &&
         OpenOrQueue(TypeDialog::CutScene, delay, &MainScene::TryShowCutScene);
}

bool MainScene::TryShowTermsConsent(float delay) {
  return !App().User().IsHaveFlag("was_accept_terms_consent") &&
         OpenOrQueue(TypeDialog::TermsConsent, delay, &MainScene::TryShowTermsConsent);
}

// The flag's name comes from the settings, so a new name makes the dialog due again for a user who
// carries the old flag. The level is an inclusive minimum: with 10 set, level 9 is refused and
// level 10 passes.
bool MainScene::TryOpenUpdateDialog(float delay) {
  const UpdateSettings& settings = UpdateSettings::Instance();
  return App().User().userLevel >= settings.GetUserLevel() && !App().User().IsHaveFlag(settings.GetFlagName()) &&
         OpenOrQueue(TypeDialog::Update, delay, &MainScene::TryOpenUpdateDialog);
}

bool MainScene::TryOpenRateDialog(float delay) {
  if (!NeedTryOpenRateDialog || App().User().GetFlagInt("game_rating") > 0) return false;
  if (QueueIfBusy(&MainScene::TryOpenRateDialog)) return true;
  // Cleared only once the request is past the queue. Cleared any earlier, the retry would stop at
  // the first check and the dialog would be lost.
  NeedTryOpenRateDialog = false;
  return Dialogs().OpenDialog(TypeDialog::Rate, delay);
}

bool MainScene::OpenDailyRewardsDialog(float delay) {
  return OpenOrQueue(TypeDialog::DailyRewards, delay, &MainScene::OpenDailyRewardsDialog);
}

void MainScene::TryOpenBalloonAdventure() {
  const side_events::BalloonAdventure& balloon = *App().User().balloonAdventure;
  if (balloon.isAvailable && balloon.isGenerate && !balloon.GetWasOpenedDialogAfterStartGame())
    OpenBalloonAdventureDialog(0);
}

bool MainScene::OpenBalloonAdventureDialog(float delay) {
  if (QueueIfBusy(&MainScene::OpenBalloonAdventureDialog)) return true;
  if (!MainScreen->IsReadyForInteraction()) return false;
  // The run may have ended while this opener waited.
  side_events::BalloonAdventure& balloon = App().User().BalloonAdventure();
  if (!balloon.IsGenerate()) return false;
  // Set only after the checks have passed, so an attempt that waits or is refused leaves
  // TryOpenBalloonAdventure free to try again.
  balloon.SetWasOpenedDialogAfterStartGame(true);
  return Dialogs().OpenDialog(TypeDialog::BalloonAdventure, delay);
}

// The focus callback runs between Init and Show, on a store that is set up but not yet shown. It
// is called before this method returns, so a lambda may borrow the caller's locals.
void MainScene::OpenStore(float delay, FunctionView<void(store::StoreDialog&)> focus) {
  const Ref<store::StoreDialog> store = Dialogs().CreateDialog(TypeDialog::Store).As<store::StoreDialog>();
  if (!store) return;
  store->Init();
  focus(*store);
  store->Show(delay);
}

bool MainScene::TryOpenOfferInStoreDialog(float delay) {
  // A store that already exists ends the attempt before the queue is reached, so no second one
  // lines up behind it.
  if (Dialogs().IsHaveDialog(TypeDialog::Store) || App().User().offers->GetActiveLimitedOffers().empty()) return false;
  if (QueueIfBusy(&MainScene::TryOpenOfferInStoreDialog)) return true;
  OpenStore(delay, [](store::StoreDialog& store) {
    store.LockFocusOnLastOpenOffer = true;
    store.FocusOnFirstLimitedOffer();
  });
  return true;
}

bool MainScene::TryOpenStoreLastChance(float delay) {
  const auto offers = App().User().offers->GetLastChanceOffers();
  if (Dialogs().IsHaveDialog(TypeDialog::Store) || offers.empty()) return false;
  if (QueueIfBusy(&MainScene::TryOpenStoreLastChance)) return true;
  // Taking the front relies on the emptiness check above; a retry fetches the list anew, as offers
  // may have run out in the meantime.
  OpenStore(delay, [&](store::StoreDialog& store) {
    store.LockFocusOnLastOpenOffer = true;
    store.FocusOnOffer(offers.front()->nameOffer);
  });
  return true;
}

bool MainScene::OpenStoreDialog(float delay) {
  return OpenOrQueue(TypeDialog::Store, delay, &MainScene::OpenStoreDialog);
}

bool MainScene::OpenStoreDialogAndFocusCrystals(float delay) {
  if (QueueIfBusy(&MainScene::OpenStoreDialogAndFocusCrystals)) return true;
  OpenStore(delay, [](store::StoreDialog& store) { store.FocusToCrystalsContainer(); });
  return true;
}

bool MainScene::OpenLocationMediumRewardDialog(int locationId, const std::vector<Ref<profile::Rewards>>& rewards,
                                               float delay) {
  // The captures are copies: rewards is a reference to the caller's list, which may be gone by the
  // time the queue runs this.
  const auto retry = [=, this] { return OpenLocationMediumRewardDialog(locationId, rewards, kQueuedDelay); };
  if (Dialogs().QueueIfBusy({this, retry})) return true;
  if (const auto dialog = Dialogs().CreateDialog(TypeDialog::ChestReward).As<hud::ChestRewardDialog>()) {
    dialog->InitMediumLocationReward(rewards);
    dialog->Show(delay);
  }
  return true;
}

bool MainScene::OpenLocationFinalRewardDialog(Ref<profile::Rewards> reward, bool wasTransitionToNewLocation,
                                              float delay) {
  const auto retry = [=, this] {
    return OpenLocationFinalRewardDialog(reward, wasTransitionToNewLocation, kQueuedDelay);
  };
  if (Dialogs().QueueIfBusy({this, retry})) return true;
  if (const auto dialog = Dialogs().CreateDialog(TypeDialog::ChestReward).As<hud::ChestRewardDialog>()) {
    dialog->InitFinalLocationReward({reward}, wasTransitionToNewLocation);
    dialog->Show(delay);
  }
  return true;
}

bool MainScene::TryOpenNewVersionDialog(float /*delay*/) {
  if (!IsMainScreenCurrent()) return false;
  return QueueIfBusy(&MainScene::TryOpenNewVersionDialog) ||
         AndroidInAppUpdateController::TryShowUpdate(this, {}, {this, &MainScene::CanShowOrQueueNewVersionDialogNow});
}

// More than a question: when a dialog is in the way it queues TryOpenNewVersionDialog and answers
// false, so the whole attempt starts over later. Off the main screen it answers false and queues
// nothing.
bool MainScene::CanShowOrQueueNewVersionDialogNow() {
  return IsMainScreenCurrent() && !QueueIfBusy(&MainScene::TryOpenNewVersionDialog);
}

bool MainScene::OpenComingSoonDialog(float delay) {
  return Dialogs().OpenDialog(TypeDialog::ComingSoon, delay);
}

// The callback runs in either case: after the dialog has hidden, or at once when it could not be
// opened. The content must not be null, since its name is read for the log first.
void MainScene::OpenPersonsDialog(Ref<castle::PersonsDialogContent> personsDialogContent, float delay,
                                  Action onHideComplete) {
  LogInfo("[LocationTransition] MainScene.OpenPersonsDialog. Content={}, delay={}.", personsDialogContent->GetName(),
          delay);
  if (const auto dialog =
          Dialogs().Open<castle::PersonsDialog>(TypeDialog::PersonsDialog, delay, personsDialogContent)) {
    dialog->OnHideComplete.Add(std::move(onHideComplete));
  } else {
    LogInfo("[LocationTransition] Не удалось создать PersonsDialog.");
    onHideComplete();  // The castle waits for this before it lets the player go on.
  }
}

void MainScene::OpenPlayToBuildLocation() {
  Dialogs().OpenDialog(TypeDialog::PlayToBuildLocation);
}
void MainScene::OpenBuyEnergyDialog() {
  Dialogs().OpenDialog(TypeDialog::BuyEnergy);
}
void MainScene::OpenStickersDialog() {
  Dialogs().OpenDialog(TypeDialog::Stickers);
}

}  // namespace game::shell
