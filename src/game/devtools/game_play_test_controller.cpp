/*
 * Plays the game frame by frame: `Tick` leads to `Step`, which handles failures and end conditions
 * first, then runs due delayed actions, counts down the pause, and only then picks a move for the
 * screen that is ready. A gesture or a delayed action still under way holds back the next
 * decision, so moves do not overlap. Failures arrive from the log, the message box and other
 * threads, and all end in `StopTesting`. That can happen in the middle of a step, which is why
 * `_isStopped` is tested again after calls that may log an error. Losing focus or meeting a
 * new-location dialog drops the queued work.
 */
#include "game/devtools/game_play_test_controller.h"

#include "engine/core/class_registry.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/board/generators/game_field_validation.h"
#include "game/board/generators/game_field_validation_settings.h"
#include "game/board/generators/game_screen.h"
#include "game/board/items/item.h"
#include "game/devtools/bot/input_module.h"
#include "game/devtools/bot/location_trace.h"
#include "game/devtools/custom_console.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/hud/game_screen_interface.h"
#include "game/hud/info/info_panel_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/tournaments/tournaments_controller.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "platform/host.h"
#include "platform/services.h"

namespace game::devtools {
namespace {

namespace Log = shell::Log;

constexpr int kEnergyTopUp = 200;
// The last frames of a wait pass one by one at any time scale, so that the game has them to settle in.
constexpr float kSettlingFrames = 5;
// Counted down with `Time::Delta()`, while the two periods below are compared with the unscaled
// test clock.
constexpr float kLoadSavePeriod = 1;
constexpr double kFieldValidationPeriod = 5;
constexpr double kPauseAfterNewLocation = 2;

struct Running {
  Ref<GamePlayTestController> bot;
};

// Compares the squared length, so a corner within 0.00001 of the origin is unset. A click recorded
// at exactly (0, 0) therefore leaves the corner open for the next click.
bool IsUnset(Vec2 corner) {
  return corner.SquaredLength() < 1e-10f;
}

bool IsReady(Ref<shell::ApplicationScreen> screen) {
  return screen && screen->IsEnable() && screen->IsReadyForInteraction();
}

// The prefix only picks the label and stays in the text: "exception in X" becomes "Exception:
// exception in X", and "no item" becomes "Error: no item".
std::string FailureText(std::string_view message) {
  return fmt::format("{}: {}", message.starts_with("exception in ") ? "Exception" : "Error", message);
}

// A document that cannot be read reports that by itself.
template <class Document>
void SaveAndLoad(Document& document) {
  document.Save(true);
  Document::Load();
}

}  // namespace

REGISTER_CLASS(GamePlayTestController);

void GamePlayTestController::Describe(Fields<GamePlayTestController>& fields) {
  fields.Required("_testModeObject", &GamePlayTestController::_testModeObject);
  fields.Required("_customConsole", &GamePlayTestController::_customConsole);
  fields.Optional("LeftUpPoint", &GamePlayTestController::LeftUpPoint);
  fields.Optional("RightDownPoint", &GamePlayTestController::RightDownPoint);
}

GamePlayTestController::GamePlayTestController() : _trace(std::make_unique<LocationTrace>()) {}
GamePlayTestController::~GamePlayTestController() = default;

Ref<GamePlayTestController> GamePlayTestController::Instance() {
  return PerRun<Running>().bot;
}

void GamePlayTestController::WhenCreated() {
  PerRun<Running>().bot = this;
  InputModule::CancelInput();
  // Set before the listeners are added, since a failure reported by any of them makes
  // `StopTesting` read the elapsed time.
  _testTimer.start = Time::UnscaledNow();

  OnLog().Add({this, &GamePlayTestController::OnLogMessage});
  // Runs on the thread that logs, so it touches nothing but the pending text, under the lock.
  // `Step` picks that up on the game's thread. Later errors are ignored until then, because the
  // first is the likeliest cause.
  _threadedLogListener.emplace([this](LogLevel level, std::string_view message) {
    const std::lock_guard lock(_pendingFailureMutex);
    if (level == LogLevel::Error && !_pendingFailure) _pendingFailure = FailureText(message);
  });
  Log::OnMessageBox().Add({this, [this](const std::string& message) { StopTesting("MessageBox: " + message); }});
  Runtime::Current().OnFocusChanged.Add({this, &GamePlayTestController::OnApplicationFocus});

  _testModeObject->SetActive(false);
  _customConsole->Node().SetActive(false);
  // `GetCountFramesByTime` turns seconds into frames with the same rate, so a change to one must
  // reach the other.
  platform::Get().host.SetTargetFrameRate(_targetFrameRate);
}

void GamePlayTestController::WhenDestroyed() {
  StopListening();
  InputModule::CancelInput();
}

void GamePlayTestController::Tick() {
  // Leaves without `StopTesting`, so `OnStop` is not raised and no reason is recorded.
  if (Input::WasKeyPressed(Key::BackQuote)) return Destroy(Ref(Node()));
  Step();
}

void GamePlayTestController::Step() {
  // The text is taken out and the lock released before `StopTesting`, which destroys the listener
  // whose callback locks this same mutex.
  std::unique_lock lock(_pendingFailureMutex);
  const std::optional<std::string> failure = std::exchange(_pendingFailure, std::nullopt);
  lock.unlock();
  if (failure) StopTesting(*failure);
  if (_isStopped || !shell::MainController::Instance()) return;
  if (Player().IsLastLocationComplete()) return StopTesting(std::string(kCompletedReason));

  _trace->TraceTransitionDialogs();
  if (WaitForNewLocation()) return _trace->UpdateLocationDiagnostics(ElapsedTestTime());
  // Calibration is tried only with focus, so clicks made in other windows do not set the corners.
  if (!_isFocus || !Calibrate()) return;

  _testRunning = true;
  _trace->UpdateLocationDiagnostics(ElapsedTestTime());
  // The result is ignored: topping up is no gesture and does not use up the step.
  TryTopUpEnergy();
  if (InputModule::IsBusy()) return;
  // Runs only while no gesture is in progress. An action may itself start a gesture, queue another
  // action or stop the test, and each of these puts the decision off to a later frame.
  UpdateDelayActions();
  if (_isStopped || InputModule::IsBusy() || !_delayActions.empty()) return;
  CountDownDelay();
  if (_delay > 0) return;

  const Ref<shell::MainScene> scene = App().MainScene();
  // Comes before the move, so the parts are counted on a board that this step has not touched yet.
  // An error logged by the count stops the test at once through `OnLogMessage`.
  if (scene && IsReady(scene->GameScreen) && !NeedCloseOtherDialogs()) CheckSpawnerParts();
  if (_isStopped) return;
  if (scene && IsReady(scene->MainScreen)) {
    UpdateGamePlayInMainScreen();
  } else if (scene && IsReady(scene->GameScreen)) {
    UpdateGamePlayInGameScreen();
  }
  if (!_isStopped) TestLoadSave();
}

// ---- Stopping

void GamePlayTestController::StopTesting(std::string reason) {
  // The first reason wins. Later calls, including those caused by the clean-up below, return here.
  if (std::exchange(_isStopped, true)) return;
  _stopReason = std::move(reason);
  _testRunning = false;
  // Fixes the stop time, so the duration logged below does not grow, and detaches the log
  // listeners before more is written.
  StopListening();
  DropPendingWork();
  SetEnabled(false);

  // For example, 3725 seconds are logged as 01:02:05.
  const int seconds = ToInt(ElapsedTestTime());
  Log::Message("[GamePlayTest] {} Время: {:02}:{:02}:{:02}", _stopReason, seconds / 3600, seconds / 60 % 60,
               seconds % 60);
  // Raised before the node is destroyed, so subscribers can still ask the bot for its reason and
  // time.
  OnStop.Raise(_stopReason);
  Destroy(Ref(Node()));
}

double GamePlayTestController::ElapsedTestTime() const {
  return _testTimer.stop.value_or(Time::UnscaledNow()) - _testTimer.start;
}

// The game carries on from an assertion, and so does the bot.
void GamePlayTestController::OnLogMessage(LogLevel level, std::string_view message) {
  if (level == LogLevel::Error) StopTesting(FailureText(message));
}

void GamePlayTestController::OnApplicationFocus(bool hasFocus) {
  _isFocus = hasFocus;
  if (!hasFocus) DropPendingWork();
}

void GamePlayTestController::StopListening() {
  // Also called from `WhenDestroyed` after a normal stop, so the first stop time is kept.
  if (!_testTimer.stop) _testTimer.stop = Time::UnscaledNow();
  OnLog().Remove(this);
  _threadedLogListener.reset();
  Log::OnMessageBox().Remove(this);
}

void GamePlayTestController::DropPendingWork() {
  InputModule::CancelInput();
  _delayActions.clear();
}

// ---- Waiting

// True once both corners are known.
bool GamePlayTestController::Calibrate() {
  // Takes two releases of the pointer, the upper left corner first. The frame that records the
  // second corner still gives false, and play begins on the next one.
  if (!IsUnset(LeftUpPoint) && !IsUnset(RightDownPoint)) return true;
  if (Input::WasPointerReleased()) {
    const MousePoint point = InputModule::GetCursorPosition();
    (IsUnset(LeftUpPoint) ? LeftUpPoint : RightDownPoint) = {static_cast<float>(point.X), static_cast<float>(point.Y)};
  }
  return false;
}

// The title of a new location closes by itself, and the bot keeps its hands off it.
bool GamePlayTestController::WaitForNewLocation() {
  const auto isThere = [](Ref<ui::Dialog> dialog) {
    return dialog && dialog->StateDialog() != ui::StateDialog::Hidden;
  };
  // Three phases share this method. Without a dialog it searches each frame; with one it waits for
  // it to go; afterwards the resume time holds the bot back. A dialog gone at 100 seconds gives
  // true until the clock reaches 102.
  if (!_waitingForNewLocation) {
    _newLocationDialog = Dialogs().SearchDialogByType(ui::TypeDialog::NewLocation);
    if (!isThere(_newLocationDialog)) return ElapsedTestTime() < _resumeAfterNewLocationTime;
    _waitingForNewLocation = true;
    // Work queued before the title appeared was meant for the screen beneath it.
    DropPendingWork();
    Log::Message("[GamePlayTest] Ждём самостоятельного закрытия NewLocation.");
  } else if (!isThere(_newLocationDialog)) {
    _waitingForNewLocation = false;
    _resumeAfterNewLocationTime = ElapsedTestTime() + kPauseAfterNewLocation;
    Log::Message("[GamePlayTest] NewLocation закрылся. Пауза 2 секунды перед следующими действиями.");
  }
  return true;
}

int GamePlayTestController::GetCountFramesByTime(float time) const {
  // Rounds up, so a wait is never cut short: 0.51 seconds at 60 frames a second is 30.6, hence 31
  // frames.
  return CeilToInt(static_cast<float>(_targetFrameRate) * time);
}

void GamePlayTestController::StartDelayAction(int frameDelay, Action action) {
  // After a stop nothing is queued, so code that is still running its step cannot leave work
  // behind.
  if (!_isStopped) _delayActions.push_back({frameDelay, std::move(action), std::nullopt});
}

void GamePlayTestController::StartDelayAction(NodeRef object, int frameDelay, Action action) {
  if (!_isStopped) _delayActions.push_back({frameDelay, std::move(action), Ref<SceneObject>(object)});
}

// Goes from the newest entry to the oldest, so an erase moves only entries already visited.
// Actions that fall due in the same frame thus run in reverse order of queuing, and one queued by
// an action is normally first counted in the next frame.
void GamePlayTestController::UpdateDelayActions() {
  // An action may empty the list.
  for (size_t index = _delayActions.size(); index-- > 0 && index < _delayActions.size();) {
    // A delay of 0 or 1 both fall due at the first call.
    if (--_delayActions[index].countFrame > 0) continue;
    // Copied and erased before it runs, because the action may clear the list and would otherwise
    // destroy itself while running.
    const DelayAction due = _delayActions[index];
    _delayActions.erase(_delayActions.begin() + static_cast<std::ptrdiff_t>(index));
    if (!due.object || *due.object) due.action();
  }
}

void GamePlayTestController::CountDownDelay() {
  // A scale below 1 counts as 1, so a slowed or frozen game does not stall the countdown.
  const float scale = std::max(Time::Scale(), 1.0f);
  if (_delay <= kSettlingFrames) {
    _delay -= 1;
  } else {
    _delay -= scale > 1 && _delay - scale <= kSettlingFrames ? kSettlingFrames : scale;
  }
}

// ---- Cheats and checks

bool GamePlayTestController::TryTopUpEnergy() {
  // Energy must cover one use at the current multiplier: with a multiplier of 8, energy 7 is
  // topped up and 8 is not. A multiplier of 0 counts as 1.
  if (Player().countEnergy >= std::max(1, Player().energyMultiplier)) return false;
  Player().IncrementEnergy(kEnergyTopUp, true);
  return true;
}

void GamePlayTestController::CheckSpawnerParts() {
  if (ElapsedTestTime() < _nextFieldValidationTime) return;
  // Moved on before the settings are looked at, so a level without a control point is also asked
  // about only once a period.
  _nextFieldValidationTime = ElapsedTestTime() + kFieldValidationPeriod;

  const auto settings = board::GameFieldValidation::Instance().GetGameFieldValidationSettings();
  if (settings && settings->GetPointByUserLevel(Player().userLevel)) {
    _reportedMissingValidationPoint = false;
    // Having found a point clears the flag above, so the warning appears once for each stretch of
    // levels without one, not every five seconds.
    board::BoardScreen().CheckSpawnerParts();
  } else if (!std::exchange(_reportedMissingValidationPoint, true)) {
    Log::Warning("[GamePlayTest] Проверка частей спавнеров пропущена: нет контрольной точки для userLevel={}",
                 Player().userLevel);
  }
}

void GamePlayTestController::TestLoadSave() {
  // Only frames that get as far as a decision are counted, so waits and gestures stretch the
  // period. It starts at zero, which makes the first such frame save at once.
  _delayTestLoadSave -= Time::Delta();
  if (_delayTestLoadSave > 0) return;
  _delayTestLoadSave = kLoadSavePeriod;

  // Each document is asked for anew after the load before it, so the main field comes from the
  // player as just read back.
  SaveAndLoad(Player());
  SaveAndLoad(Player().GetMainGameField());
  SaveAndLoad(*tournaments::TournamentsController::Instance());
  SaveAndLoad(*events::MergeActivitiesController::Instance());
  SaveAndLoad(*events::BattlePassActivitiesController::Instance());
}

// ---- Hands

Ref<SceneObject> GamePlayTestController::FindObject(NodeRef parent, std::string_view name) {
  if (!parent) return nullptr;
  if (const Ref<SceneObject> child = parent->FindChild(name)) return child;
  for (int index = 0; index < parent->ChildCount(); ++index) {
    if (const Ref<SceneObject> found = FindObject(parent->Child(index), name)) return found;
  }
  return nullptr;
}

void GamePlayTestController::Click(NodeRef object) {
  InputModule::MouseLeftClick(object->WorldPosition());
}

void GamePlayTestController::DoubleClick(NodeRef object) {
  InputModule::MouseLeftDoubleClick(object->WorldPosition());
}

void GamePlayTestController::Drag(NodeRef from, NodeRef to) {
  InputModule::MouseDrag(from->WorldPosition(), to->WorldPosition());
}

void GamePlayTestController::ClickWithPanelButton(Ref<board::Item> item, const std::string& buttonName, float seconds) {
  Click(item);
  // The button is searched for when the delay is over, since the panel shows it only after the
  // click. The name is captured by value because the caller's string may be gone by then.
  StartDelayAction(GetCountFramesByTime(seconds), Unowned([buttonName] {
                     const NodeRef panel = board::BoardScreen().GameScreenInterface->InfoPanelController();
                     if (const Ref<SceneObject> button = FindObject(panel, buttonName)) Click(button);
                   }));
}

}  // namespace game::devtools
