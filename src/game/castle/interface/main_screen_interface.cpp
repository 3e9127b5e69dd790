/*
 * Runs the fixed controls of the castle screen. Init prepares the panels and buttons, then
 * subscribes to builds, dialogs and screen changes, which slide the edge groups away and back.
 * Clicks pass one gate and are then matched to a button, whose action is left to the scene, the
 * dialogs or the locations controller. Each tick also counts down to a blink of the play button,
 * which nudges a player who has nothing ready to build.
 */
#include "game/castle/interface/main_screen_interface.h"

#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "game/castle/interface/crystals_panel.h"
#include "game/castle/interface/location_progress_panel.h"
#include "game/castle/interface/star_panel.h"
#include "game/castle/interface/stickers_button.h"
#include "game/castle/locations/locations_controller.h"
#include "game/events/events_screen.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/items/reward_item.h"

namespace game::castle {
namespace {

constexpr std::string_view kLayer = "MainScreenInterface";
constexpr int kPanelOrder = 100;
constexpr float kBlinkPeriod = 3;
// A player who has come this far in the story knows the way to the board.
constexpr std::string_view kNoBlinkFlag = "another_person_1";

}  // namespace

bool MainScreenInterface::IsInView() {
  return App().MainScene()->MainScreen->IsEnable();
}

REGISTER_CLASS(MainScreenInterface);

void MainScreenInterface::Describe(Fields<MainScreenInterface>& fields) {
  fields.Required("_safeAreaContainer", &MainScreenInterface::_safeAreaContainer);
  fields.Required("_topHud", &MainScreenInterface::_topHud);
  fields.Required("_leftHud", &MainScreenInterface::_leftHud);
  fields.Required("_rightHud", &MainScreenInterface::_rightHud);
  fields.Required("_botoomHud", &MainScreenInterface::_botoomHud);
  fields.Required("_crystalPanel", &MainScreenInterface::_crystalPanel);
  fields.Required("_locationProgressPanel", &MainScreenInterface::_locationProgressPanel);
  fields.Required("_starPanel", &MainScreenInterface::_starPanel);
  fields.Required("_optionButton", &MainScreenInterface::_optionButton);
  fields.Required("_openGameScreenButton", &MainScreenInterface::_openGameScreenButton);
  fields.Required("_stickersButton", &MainScreenInterface::_stickersButton);
  fields.Required("_skipBuildButton", &MainScreenInterface::_skipBuildButton);
}

void MainScreenInterface::Init() {
  CheckNeedOnChangeSafeAreaContainer(false);
  InitGameObjectInfos();
  InitButtons();
  _crystalPanel->Init();
  _starPanel->Init();
  _starPanel->SetSortingLayerAndOrder(kLayer, kPanelOrder);
  _locationProgressPanel->Init();
  _locationProgressPanel->SetSortingLayerAndOrder(kLayer, kPanelOrder);
  ListenToGame();
  ListenToEvents();
  // Listeners report only later changes, so buttons for events already running are created by this
  // first check.
  CheckNeedCreateButtons();
}

void MainScreenInterface::InitButtons() {
  _stickersButton->Init(StickersButton::TypeMode::Default);
  // Each button listed here has its own branch in GameObjectClickHandler, and a new control needs
  // both.
  ListenTo(_crystalPanel->Button(), _starPanel->Button(), _locationProgressPanel->Button(), _openGameScreenButton,
           _stickersButton->Button(), _optionButton, _skipBuildButton);
  // The skip button starts hidden without animation, and is brought up only when an object build
  // starts.
  _skipBuildButton->HideScale(false);
}

void MainScreenInterface::ListenToGame() {
  App().OnChangeSafeArea.Add({this, &MainScreenInterface::CheckNeedOnChangeSafeAreaContainer});
  App().MainScene()->EventsScreen->_OnChangeViewProgressScreen.Add(
      {this, &MainScreenInterface::OnChangeViewProgressEventsScreen});

  const auto showAll = [this](auto) { ShowAllHud(true, 0); };
  LocationsController& locations = Locations();
  locations._OnStartBuildObject.Add({this, [this](auto) { OnStartBuildObject(); }});
  // The skip button goes as soon as the build itself ends, while the groups wait until the actions
  // after it are complete.
  locations._OnEndBuildObject.Add({this, [this](auto) { _skipBuildButton->HideScale(true); }});
  locations._OnAllActionAfterBuildObjectComplete.Add({this, showAll});
  // Building a person clears the groups too, but does not offer the skip button.
  locations._OnStartBuildPersonObject.Add({this, [this](auto) { HideAllHud(true, 0); }});
  locations._OnAllActionAfterBuildPersonObjectComplete.Add({this, showAll});

  // Creation and showing share one handler. If both arrive for a dialog, the second hide finds the
  // groups already hidden and ends at once.
  Dialogs().OnCreateDialog.Add({this, &MainScreenInterface::OnShowDialog});
  Dialogs().OnShowDialog.Add({this, &MainScreenInterface::OnShowDialog});
  Dialogs().OnHideDialog.Add({this, &MainScreenInterface::OnHideDialog});
}

void MainScreenInterface::OnEnableScreen() {
  // The wait starts over on each entry, so the first blink comes no sooner than 3 seconds after
  // the screen is enabled.
  _delayBeforeBlinkPlayButton = kBlinkPeriod;
  _stickersButton->OnEnableScreen();
  CheckNeedCreateButtons();
}

void MainScreenInterface::OnStartBuildObject() {
  _skipBuildButton->ShowScale(true);
  HideAllHud(true, 0);
}

// The top group stays, because the box flies out of it.
void MainScreenInterface::OnShowDialog(ui::TypeDialog type) {
  if (type == ui::TypeDialog::ChestReward && IsInView()) HideLeftRightBottomHud(true, 0);
}

void MainScreenInterface::OnHideDialog(ui::TypeDialog type) {
  // While a location is loading the groups are not brought back by the closing reward dialog.
  if (type == ui::TypeDialog::ChestReward && IsInView() && !Locations().IsLoadLocation()) ShowAllHud(true, 0);
}

// Only stars and crystals have a panel to land on. Any other type asserts and gets this object's
// own node with no button, so a caller must allow for a null button.
MainScreenInterface::FlyTarget MainScreenInterface::GetDummyToFlyItem(ui::Items::TypeItem type) const {
  if (type == ui::Items::TypeItem::Star) return {_starPanel->StarDummy(), _starPanel->AnimatedButton()};
  if (type == ui::Items::TypeItem::Crystal) return {_crystalPanel->CrystalDummy(), _crystalPanel->AnimatedButton()};
  shell::Log::Assert("[MainScreenInterface] No panel for {}", EnumName(type));
  return {Node(), nullptr};
}

void MainScreenInterface::Tick() {
  Interactable::Tick();
  if (_delayBeforeBlinkPlayButton > 0) _delayBeforeBlinkPlayButton -= Time::Delta();
  CheckNeedBlinkPlayButton();
  // Checked on every tick because other containers can join the right group at any time and take
  // the last place.
  EnsureOffersContainerLastSibling();
}

void MainScreenInterface::CheckNeedBlinkPlayButton() {
  if (_delayBeforeBlinkPlayButton > 0) return;
  // The timer is reset before the conditions are tested, so a refused blink waits another full 3
  // seconds and the checks below do not run on every tick.
  _delayBeforeBlinkPlayButton = kBlinkPeriod;
  const Ref<shell::MainScene> scene = App().MainScene();
  if (!IsInView() || !scene->WasInitialize() || scene->IgnoreTimeLeft() > 0) return;
  if (Player().IsHaveFlag(kNoBlinkFlag) || Dialogs().GetCountDialogs() > 0) return;
  // With something ready to build the player has a task in the castle, so the button blinks only
  // when that list is empty.
  if (Locations().GetLocationObjectsSettingsReadyForBuild().empty() && _openGameScreenButton->IsShown()) {
    _openGameScreenButton->PlayBlinkAnimation();
  }
}

bool MainScreenInterface::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  const Ref<shell::MainScene> scene = App().MainScene();
  // No button acts while the scene is ignoring input or a dialog is open. The click is then
  // reported as not handled.
  if (scene->IgnoreTimeLeft() > 0 || Dialogs().IsAnyDialogOpen()) return false;

  if (IsPressed(selectedObj, _openGameScreenButton)) {
    scene->MainScreen->OpenGameScreen();
  } else if (IsPressed(selectedObj, _stickersButton->Button())) {
    scene->OpenStickersDialog();
  } else if (IsPressed(selectedObj, _crystalPanel->Button())) {
    scene->OpenStoreDialog(0);
  } else if (IsPressed(selectedObj, _starPanel->Button())) {
    scene->OpenPlayToBuildLocation();
  } else if (IsPressed(selectedObj, _optionButton)) {
    Dialogs().OpenOptionsDialog(0);
  } else if (IsPressed(selectedObj, _skipBuildButton)) {
    // Skipping only speeds up the build. The button hides and the groups return through the build
    // events, as after an ordinary build.
    Locations().SpeedUpBuild();
  } else if (IsPressed(selectedObj, _locationProgressPanel->Button())) {
    Dialogs().OpenViewLocationsDialog(0, -1, "");
  }
  // A click that passed the gate counts as handled even when it matches none of the buttons.
  return true;
}

}  // namespace game::castle
