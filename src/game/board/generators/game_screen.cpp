/*
 * Ties the main board, its storage, its bubbles and the event strip to the life of one screen, and
 * drives their saving. Init sets the parts up in a fixed order and puts off the background's size
 * and the count of generator parts. After that the screen callbacks pass enabling, disabling and
 * scrolling on to the parts. A local save and a cloud copy take the same path: PrepareForSave has
 * the parts hand over their state, then the profile's main board document is written or copied.
 * Save does nothing until the parts are ready.
 */
#include "game/board/generators/game_screen.h"

#include "engine/core/class_registry.h"
#include "game/board/generators/background.h"
#include "game/board/generators/bubble_controller.h"
#include "game/board/generators/game_field_validation.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/generators/storage_controller.h"
#include "game/hud/energy_multiplier_bubble.h"
#include "game/hud/game_screen_interface.h"
#include "game/hud/info/info_panel_controller.h"
#include "game/merge/game_helper.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/helpers/value_text.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/shell/services/cloud_save_controller.h"
#include "game/tournaments/tournaments_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {
namespace {

constexpr float kBubbleShowTime = 0.3f;
constexpr Vec2 kBubbleRise{0, 100};
constexpr float kBubbleRiseTime = 0.5f;
constexpr float kBubbleStayTime = 1.9f;

}  // namespace

REGISTER_CLASS(GameScreen);

GameScreen& BoardScreen() {
  return *App().MainScene()->GameScreen;
}

MainGameField& MainBoard() {
  return *BoardScreen().MainGameField;
}

void GameScreen::Describe(Fields<GameScreen>& fields) {
  fields.Base<ApplicationScreen>();
  fields.Required("GameScreenInterface", &GameScreen::GameScreenInterface);
  fields.Required("_background", &GameScreen::_background);
  fields.Required("EventsController", &GameScreen::EventsController);
  fields.Required("MainGameField", &GameScreen::MainGameField);
}

// Constructor and destructor are defined here because the header only declares the storage and
// bubble controllers, and destroying a unique_ptr to them needs the full types.
GameScreen::GameScreen() = default;
GameScreen::~GameScreen() = default;

void GameScreen::Init() {
  ApplicationScreen::Init();
  GameScreenInterface->Init();
  _background->Init();
  // The info panel listens before the board is set up, so that no selection made during the setup
  // is missed.
  MainGameField->OnSelectCell.Add(
      {GameScreenInterface->InfoPanelController().Get(), &hud::InfoPanelController::SelectCell});
  _storageController = std::make_unique<board::StorageController>();
  MainGameField->Init();
  EventsController->Init();
  _bubbleController = std::make_unique<board::BubbleController>();
  // The profile already counts a special order that was made just now as given, so it must not be lost.
  Save(true);

  const auto finish = [this] {
    _background->UpdateBackgroundSize();
    CheckSpawnerParts();
  };
  App().DeferExecution(1, {this, finish});
}

Ref<StorageController> GameScreen::StorageController() const {
  return _storageController.get();
}

Ref<BubbleController> GameScreen::BubbleController() const {
  return _bubbleController.get();
}

bool GameScreen::IsItemInHand() const {
  return MainGameField->IsDragNow();
}

bool GameScreen::IsStorageAvailable() const {
  return Player().GetUserLevel() >= StorageAvailableAfterLevel;
}

void GameScreen::CheckSpawnerParts() {
  // A change of focus can bring this call before the board is set up.
  if (!MainGameField->WasInitialize()) return;
  GameFieldValidation::Instance().CheckGameField(MainGameField, StorageController(), EventsController->BoxController(),
                                                 true);
}

void GameScreen::Tick() {
  ApplicationScreen::Tick();
  // A tick can come before Init has made the controller.
  if (_bubbleController) _bubbleController->OnUpdate();
}

// The storage and the bubbles are loaded as soon as they exist.
bool GameScreen::IsSaveAvailableForCloud() const {
  return _storageController && _bubbleController && EventsController->AvailableSave() && MainGameField->AvailableSave();
}

void GameScreen::Save(bool needWaitFrame) {
  if (!IsSaveAvailableForCloud()) return;
  // The state must be gathered before the document is written, as this step is what brings the
  // document up to date.
  PrepareForSave();
  Player().GetMainGameField().Save(needWaitFrame);
}

// Makes no readiness check of its own: callers must ask IsSaveAvailableForCloud first, since
// PrepareForSave uses both controllers without testing them.
profile::CloudCopy GameScreen::GetSaveForCloud() {
  PrepareForSave();
  return Player().GetMainGameField().GetSaveForCloud();
}

void GameScreen::PrepareForSave() {
  EventsController->PrepareForSave();
  MainGameField->PrepareForSave();
  StorageController()->PrepareForSave();
  BubbleController()->PrepareForSave();
}

void GameScreen::OpenMainScreen() {
  shell::ScreensController& screens = *App().MainScene()->ScreensController;
  if (screens.CheckAvailableChangeScreen(false)) screens.ChangeScreenById(screens.kCastleScreen, false, true);
}

// Below the storage's level a click only shows a bubble. From that level on the storage opens
// unless its dialog is already there, so repeated clicks do not stack dialogs.
void GameScreen::OnClickStorageButton() {
  if (!IsStorageAvailable()) {
    MainGameField->CreateNotAccessibleBubble();
  } else if (!Dialogs().IsHaveDialog(ui::TypeDialog::Storage)) {
    _storageController->OpenStorage();
  }
}

void GameScreen::SwitchEnergyMultiplier() {
  Player().SwitchEnergyMultiplier();
}

Ref<ui::Bubble> GameScreen::CreateEnergyMultiplierBubble(Ref<SceneObject> parent, Vec2 position, int countEnergy) {
  if (_bubble || MainGameField->Bubble()) return nullptr;
  const auto bubble =
      Assets::Instantiate<hud::EnergyMultiplierBubble>("Interface/Bubbles/EnergyMultiplierBubble", parent);
  if (!bubble) return nullptr;
  _bubble = bubble;
  bubble->Init(countEnergy);
  bubble->SetSortingLayerAndOrder(MainGameField->BubbleLayer(), MainGameField->BubbleOrder());
  bubble->SetLocalPosition(position, false);
  // Hidden at once and then shown with an animation, so that it appears over 0.3 seconds instead
  // of popping up.
  bubble->Hide(false);
  bubble->Show(true, kBubbleShowTime);
  merge::GameHelper::MakeSafePositionForBubble(this, bubble);

  // Taken after the move to a safe position, so the rise starts from where the bubble really is.
  // From a height of 40 it rises to 140 in 0.5 seconds, stays for 1.9, then rises to 240 in
  // another 0.5 while it hides, and is destroyed: 2.9 seconds in all.
  const Vec2 rest = bubble->Node().LocalPosition() + kBubbleRise;
  const auto leave = [bubble, rest] {
    bubble->SetLocalPosition(rest + kBubbleRise, true, kBubbleRiseTime, kBubbleStayTime);
    bubble->Hide(true, kBubbleRiseTime, kBubbleStayTime, Unowned([bubble] { Destroy(bubble->Node()); }));
  };
  // The second half starts from this callback, once the first rise has ended; started together,
  // the two moves would compete for the same position.
  bubble->SetLocalPosition(rest, true, kBubbleRiseTime, 0, Unowned(leave));
  return bubble;
}

void GameScreen::OnChangeCanvasSize() {
  UpdateSize(App().MainScene()->SizeCanvas());
  _background->UpdateBackgroundSize();
  GameScreenInterface->OnChangeCanvasSize();
}

// Gaining and losing focus both save, without waiting for the profile's next update; the parts are
// counted only on gaining it.
void GameScreen::OnGameFocus(bool hasFocus) {
  if (hasFocus) CheckSpawnerParts();
  Save(false);
}

void GameScreen::OnEndScroll() {
  ApplicationScreen::OnEndScroll();
  EventsController->OnEndScroll();
  UpdateViewProgressScreen();
}

void GameScreen::OnReadyForInteraction() {
  ApplicationScreen::OnReadyForInteraction();
  // A screen that is not enabled stops here, so that it sets off neither the tutorial nor the
  // store offer or the banner.
  if (!IsEnable()) return;
  EventsController->OnReadyForInteraction();
  MainGameField->OnReadyForInteraction();
  App().TutorialController().OnGameScreenReadyForInteraction();
  App().MainScene()->TryOpenStoreLastChance(0);
  App().MainScene()->TryShowBannerIfNeed();
}

void GameScreen::OnChangeViewProgressScreen(float progress) {
  ApplicationScreen::OnChangeViewProgressScreen(progress);
  GameScreenInterface->OnChangeViewProgressScreen(progress);
  _background->OnChangeViewProgressScreen(progress);
}

void GameScreen::OnEnableScreen() {
  // The root is shown even on a repeated call, but the steps after the check run only when the
  // screen was disabled, so one visit is reported to analytics once.
  _root->SetActive(true);
  if (IsEnable()) return;
  ApplicationScreen::OnEnableScreen();
  MainGameField->OnEnableGameField();
  Analytics().CustomEvent("open_game_screen");
  SendProperty();
  tournaments::TournamentsController::Instance()->OnEnableGameScreen();
  if (!Player().IsHaveFlag("firstOpenGameScreen")) Player().SetFlag("firstOpenGameScreen", true);
  EventsController->OnEnableScreen();
  _bubbleController->OnEnableScreen();
}

void GameScreen::OnDisableScreen() {
  // While the carousel still scrolls, the screen stays visible and enabled.
  if (IsScrolling()) return;
  _root->SetActive(false);
  if (!IsEnable()) return;
  MainGameField->OnDisableGameField();
  EventsController->OnDisableScreen();
  _bubbleController->OnDisableScreen();
  App().CloudSaveController().OnChangeScreen();
  App().TutorialController().OnDisableGameScreen();
  // Saved after the parts have been told that the screen closes, so that whatever they change in
  // doing so is included.
  Save(false);
  ApplicationScreen::OnDisableScreen();
}

void GameScreen::SendProperty() {
  using shell::ValueText::Format;
  const profile::User& user = Player();
  Analytics().CustomEvent("propertys",
                          shell::Record{{"crystal", Format(user.GetCountCrystals())},
                                        {"energy", Format(user.GetCountEnergy())},
                                        {"star", Format(user.GetCountStar())},
                                        {"play_time", Format(static_cast<float>(user.GetPlayTimeFromStartGame()))}});
}

}  // namespace game::board
