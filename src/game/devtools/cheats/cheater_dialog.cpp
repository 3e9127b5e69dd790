/*
 * Connects the buttons and number fields of the panel to the player, the locations and the
 * application. Init shows the main page, hides the offer page and fills both. From then on Tick
 * refreshes the play times, and clicks arrive in GameObjectClickHandler, which passes them to the
 * matching methods. Balances change while they are typed, whereas the location number is read only
 * when its button is pressed. The actions that wipe data do so first and then restart the game, so
 * that it starts from the changed state.
 */
#include "game/devtools/cheats/cheater_dialog.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/devtools/cheats/test_crystal_offer_item.h"
#include "game/events/offers/offers_controller.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/value_text.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/settings/game_settings.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::devtools {
namespace {

constexpr float kDelayBeforeLocationDialogs = 1.5f;

// Every keystroke that leaves a whole number sets the balance.
void BindBalance(Ref<InputField> field, int balance, void (profile::User::*set)(int, bool)) {
  // The text is set before the handler is added, so filling the field does not count as an edit.
  // The handler holds only a pointer to a setter and asks for the player at each change, so it
  // does not depend on the dialog. Text that is not a whole number leaves the balance as it was.
  field->SetText(std::to_string(balance));
  field->OnValueChanged.Add(Unowned([set](const std::string& text) {
    if (const std::optional<int> value = shell::ValueText::ReadInt(text)) (Player().*set)(*value, true);
  }));
}

}  // namespace

REGISTER_CLASS(CheaterDialog);

// The strings are separate from the member names, so renaming a member does not rename its entry.
// `_offerItems` is left out because CreateOfferItem fills it at run time.
void CheaterDialog::Describe(Fields<CheaterDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_mainPage", &CheaterDialog::_mainPage);
  fields.Required("_offerPage", &CheaterDialog::_offerPage);
  fields.Required("_closeButton", &CheaterDialog::_closeButton);
  fields.Required("_enableFpsCounterButton", &CheaterDialog::_enableFpsCounterButton);
  fields.Required("_enableDebugConsoleButton", &CheaterDialog::_enableDebugConsoleButton);
  fields.Required("_loadLocationButton", &CheaterDialog::_loadLocationButton);
  fields.Required("_removeAllLocationObjectsButton", &CheaterDialog::_removeAllLocationObjectsButton);
  fields.Required("_removeAllFlagsButton", &CheaterDialog::_removeAllFlagsButton);
  fields.Required("_removeSavesButton", &CheaterDialog::_removeSavesButton);
  fields.Required("_openTestDialogButton", &CheaterDialog::_openTestDialogButton);
  fields.Required("_startAutoTestButton", &CheaterDialog::_startAutoTestButton);
  fields.Required("_removeAllTasksButton", &CheaterDialog::_removeAllTasksButton);
  fields.Required("_removeTasksButton", &CheaterDialog::_removeTasksButton);
  fields.Required("_createTaskButton", &CheaterDialog::_createTaskButton);
  fields.Required("_locationIdInput", &CheaterDialog::_locationIdInput);
  fields.Required("_crystalsCountInput", &CheaterDialog::_crystalsCountInput);
  fields.Required("_energyCountInput", &CheaterDialog::_energyCountInput);
  fields.Required("_starCountInput", &CheaterDialog::_starCountInput);
  fields.Required("_playTimeInfoLabel", &CheaterDialog::_playTimeInfoLabel);
  fields.Required("_offerItemPrefab", &CheaterDialog::_offerItemPrefab);
  // Published by name, since no button in GameObjectClickHandler leads to the offer page.
  fields.Operation("TestOffers", &CheaterDialog::TestOffers);
}

// Both pages are filled here, the hidden one too, so TestOffers only has to swap them.
void CheaterDialog::Init() {
  _mainPage->Node().SetActive(true);
  _offerPage->Node().SetActive(false);
  InitButtons();
  InitInputFields();
  InitOffers();
  UpdatePlayTimeLabelText();
  OnChangeSafeArea(false);
}

void CheaterDialog::InitButtons() {
  ListenTo(_closeButton, _enableFpsCounterButton, _enableDebugConsoleButton, _loadLocationButton,
           _removeAllLocationObjectsButton, _removeAllFlagsButton, _removeSavesButton, _openTestDialogButton,
           _startAutoTestButton, _removeAllTasksButton, _removeTasksButton, _createTaskButton);
  UpdateEnableDebugConsoleButton();
  UpdateEnableFpsCounterButton();
}

// The three balances are written back as they change. The location field gets no handler, because
// a half-typed number must not start a jump; LoadLocation reads it on demand.
void CheaterDialog::InitInputFields() {
  BindBalance(_crystalsCountInput, Player().countCrystals, &profile::User::SetCountCrystals);
  BindBalance(_energyCountInput, Player().countEnergy, &profile::User::SetCountEnergy);
  BindBalance(_starCountInput, Player().countStar, &profile::User::SetCountStar);
  _locationIdInput->SetText(std::to_string(Player().GetCurrentLocationId()));
}

// Appends one item per offer without clearing the list, so it counts on Init running once for a
// dialog.
void CheaterDialog::InitOffers() {
  for (const Ref<events::OfferSettings>& offer : App().OffersController().GetOffers()) CreateOfferItem(offer);
}

void CheaterDialog::CreateOfferItem(Ref<events::OfferSettings> offer) {
  _offerItems.push_back(Instantiate(_offerItemPrefab, _offerPage->Content()));
  _offerItems.back()->Init(offer);
}

// Both pages are scrolled, including the hidden one, so that TestOffers need not do it when it
// swaps them.
void CheaterDialog::OnShownComplete() {
  _mainPage->SetVerticalNormalizedPosition(1);
  _offerPage->SetVerticalNormalizedPosition(1);
}

// The play times go on counting while the dialog is open, so the label is written again on each
// tick.
void CheaterDialog::Tick() {
  Dialog::Tick();
  UpdatePlayTimeLabelText();
}

void CheaterDialog::UpdatePlayTimeLabelText() {
  using shell::CommonFunctions::TimeString;
  _playTimeInfoLabel->SetText(fmt::format("Game play time = {};  Location play time = {};",
                                          TimeString(ToInt(Player().playTimeFromStartGame)),
                                          TimeString(ToInt(Player().playTimeFromStartLocation))));
}

// The caption names what the next click will do, not the present state. It has to be refreshed
// after each switch, or it would offer the wrong action.
void CheaterDialog::UpdateEnableDebugConsoleButton() {
  _enableDebugConsoleButton->Text()->SetText(App().DebugConsole ? "Disable debug console" : "Enable debug console");
}

void CheaterDialog::UpdateEnableFpsCounterButton() {
  const bool isOn = App().MainScene()->FpsCounter->IsActive();
  _enableFpsCounterButton->Text()->SetText(isOn ? "Disable fps counter" : "Enable fps counter");
}

// A click that the base class turns down goes no further. The tests are independent of each other,
// and the result is true even when none of them matches.
bool CheaterDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  // The close click is not reported, so no advertisement follows.
  if (IsPressed(selectedObj, _closeButton)) Hide(true);
  if (IsPressed(selectedObj, _loadLocationButton)) LoadLocation();
  if (IsPressed(selectedObj, _enableDebugConsoleButton)) OnEnableDebugConsole();
  if (IsPressed(selectedObj, _enableFpsCounterButton)) OnEnableFpsCounter();
  if (IsPressed(selectedObj, _removeAllLocationObjectsButton)) OnRemoveAllLocationObjects();
  if (IsPressed(selectedObj, _removeSavesButton)) OnRemoveSaves();
  if (IsPressed(selectedObj, _removeAllFlagsButton)) OnRemoveAllFlagsObjects();
  if (IsPressed(selectedObj, _openTestDialogButton)) OpenTestDialog();
  if (IsPressed(selectedObj, _startAutoTestButton)) StartAutoTest();
  return true;
}

void CheaterDialog::TestOffers() {
  _mainPage->Node().SetActive(false);
  _offerPage->Node().SetActive(true);
}

// Accepts whole numbers from 1 to the highest location; for anything else it returns with the
// dialog still open and the player unchanged. The new id is set first, so that the calls after it
// find the chosen location as the current one.
void CheaterDialog::LoadLocation() {
  const std::optional<int> id = shell::ValueText::ReadInt(_locationIdInput->GetText());
  if (!id || *id < 1 || *id > shell::GameSettings::Instance().GetMaxLocationId()) return;
  Player().SetCurrentLocationId(*id);
  Locations().PassCurrentLocation();
  Player().UpdateUserLevelAfterTransitionLocation();
  // The callback captures nothing, so it can run after this dialog has been hidden.
  Locations().LoadCurrentLocation(
      true, 0, [] { Locations().TryShowDialogsAfterTransitionToNewLocation(kDelayBeforeLocationDialogs); });
  Hide(true);
}

void CheaterDialog::OnEnableDebugConsole() {
  if (App().DebugConsole) {
    // The exchange empties the application's reference before the object is destroyed, so nobody
    // finds a dead console there and the caption below reads the right state.
    Destroy(std::exchange(App().DebugConsole, nullptr));
  } else {
    App().DebugConsole = Assets::Instantiate("DebugConsole");
  }
  UpdateEnableDebugConsoleButton();
}

// Switches the counter's activity and keeps the object, unlike the console, which is created and
// destroyed.
void CheaterDialog::OnEnableFpsCounter() {
  const Ref<SceneObject> counter = App().MainScene()->FpsCounter;
  counter->SetActive(!counter->IsActive());
  UpdateEnableFpsCounterButton();
}

// Clears the objects of the player's current location only, whatever number stands in the location
// field.
void CheaterDialog::OnRemoveAllLocationObjects() {
  Hide(true);
  castle::LocationsController::GetLocationSettings(Player().GetCurrentLocationId())->ClearObjects();
  App().RestartGame(false);
}

void CheaterDialog::OnRemoveSaves() {
  Hide(true);
  // The save has to be gone before the restart, so that the game does not come up with the old
  // progress.
  Player().RemoveSave();
  App().RestartGame(false);
}

void CheaterDialog::OnRemoveAllFlagsObjects() {
  Player().ClearAllFlag();
  App().RestartGame(false);
}

void CheaterDialog::OpenTestDialog() {
  Hide(true);
  Dialogs().OpenDialog(ui::TypeDialog::Test, 0);
}

// The panel is told to hide before the test is switched, so that it does not stay open over the
// game.
void CheaterDialog::StartAutoTest() {
  Hide(true);
  App().StatStopGamePlayTest();
}

}  // namespace game::devtools
