#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log_listeners.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/node_ref.h"
#include "game/devtools/bot/task_progress.h"
#include "game/prelude.h"

namespace game::board {
class Factory;
class Item;
class ItemSettings;
class Spawner;
}  // namespace game::board
namespace game::castle {
class BuilderObject;
}
namespace game::orders {
class TaskItem;
}
namespace game::ui {
class Dialog;
}

namespace game::devtools {

class CustomConsole;
class LocationTrace;

// The bot that plays the game by itself. It looks at the screen, does one thing with the pointer as a player would,
// waits, and looks again, until the last location is complete or something goes wrong. It cheats only in energy and
// crystals. On the way it saves and reads back the documents, counts the generator parts, and logs what it does.
//
// Its sources go by topic: the driver, then in bot/ the steps of the two screens, the plan that picks an order, and the
// actions that work on it.
class GamePlayTestController : public Component {
 public:
  static constexpr std::string_view kCompletedReason =
      "Тестирование закончено: последняя доступная локация полностью пройдена.";

  static void Describe(Fields<GamePlayTestController>& fields);

  GamePlayTestController();
  ~GamePlayTestController() override;

  static Ref<GamePlayTestController> Instance();

  // The corners of the game's view on the pointer's desktop. One left at zero is set by the operator's next click.
  Vec2 LeftUpPoint;
  Vec2 RightDownPoint;

  // With the reason. The bot is gone by the end of that frame.
  Event<const std::string&> OnStop;

  void StopTesting(std::string reason);
  bool IsStopped() const { return _isStopped; }
  const std::string& StopReason() const { return _stopReason; }
  // In seconds.
  double ElapsedTestTime() const;
  const std::string& TaskStatus() const { return _taskStatus; }

  // Only frames without a gesture count. The second form is dropped when its object has gone.
  void StartDelayAction(int frameDelay, Action action);
  void StartDelayAction(NodeRef object, int frameDelay, Action action);
  int GetCountFramesByTime(float time) const;

  // The child of that name, or else the first that is found in the same way under each child in turn.
  static Ref<SceneObject> FindObject(NodeRef parent, std::string_view name);

 private:
  using SettingsList = std::vector<Ref<board::ItemSettings>>;
  using Items = std::vector<Ref<board::Item>>;

  struct DelayAction {
    int countFrame = 0;
    Action action;
    std::optional<Ref<SceneObject>> object;
  };

  // ---- The driver

  void WhenCreated() override;
  void WhenDisabled() override { DropPendingWork(); }
  void WhenDestroyed() override;
  void Tick() override;

  void Step();
  void OnLogMessage(LogLevel level, std::string_view message);
  void OnApplicationFocus(bool hasFocus);
  void StopListening();
  void DropPendingWork();
  bool Calibrate();
  bool WaitForNewLocation();
  bool TryTopUpEnergy();
  void UpdateDelayActions();
  void CountDownDelay();
  void CheckSpawnerParts();
  void TestLoadSave();

  void Pause(float seconds) { _delay = static_cast<float>(GetCountFramesByTime(seconds)); }
  static void Click(NodeRef object);
  static void DoubleClick(NodeRef object);
  static void Drag(NodeRef from, NodeRef to);
  // Selects the item, and that much later presses the button that the info panel then shows.
  void ClickWithPanelButton(Ref<board::Item> item, const std::string& buttonName, float seconds);

  // ---- The screens. Each `Try` gives true when it has used the step.

  void UpdateGamePlayInMainScreen();
  void Build(Ref<castle::BuilderObject> builder);

  void UpdateGamePlayInGameScreen();
  bool TryTopUpCrystals();
  bool TryRemoveBubbles();
  bool TryCloseDialogs();
  bool TryGoToCastle();
  bool TryOpenLocker();
  bool TryTakeFromBox();
  bool TryCollect();
  bool TryOpenChests();
  bool TryCompleteTask();
  bool TryMergeGenerators();
  bool TryOrganizeGameField();

  static bool NeedCloseOtherDialogs();
  void CloseOtherDialog();

  // ---- The plan

  bool PrepareTaskPlan();
  void DeferCurrentTask(std::string_view reason);
  void SetTaskStatus(std::string_view action);
  std::string GetRecentTaskActions() const;
  // What the primary order lacks; the second adds what the factories need to make that.
  const SettingsList& GetTasksSubTaskItemSettingsNeedComplete();
  const SettingsList& GetItemsSettingsNeedCompleteForGameplay();

  // ---- The actions

  void UpdateTaskActions();
  void TrackTaskAction(std::string name, FunctionView<void()> action);
  void RecordTaskActionResult();
  Ref<board::Spawner> GetNeedSpawner();

  void SpeedUpFactory(Ref<board::Factory> factory, bool byAdvertising);
  void OpenCasket(Ref<board::Item> casket);
  void SpawnFactoryOutputItems(Ref<board::Factory> factory);
  void DragItemsToFactory(Ref<board::Item> item, Ref<board::Factory> factory);
  void MergeItems(const Items& pair);
  void TransitionItem(Ref<board::Item> item);
  void ChargeSpawners(Ref<board::Spawner> spawner);
  void SpawnItems(Ref<board::Spawner> spawner);
  void RemoveBuster();
  void ClearMerge();
  void SellItems();

  Ref<SceneObject> _testModeObject;
  Ref<CustomConsole> _customConsole;

  int _targetFrameRate = 60;
  bool _isFocus = true;
  bool _testRunning = false;
  bool _isStopped = false;
  std::string _stopReason;
  // Frames until the next decision.
  float _delay = 0;
  std::vector<DelayAction> _delayActions;

  struct {
    double start = 0;
    std::optional<double> stop;
  } _testTimer;
  float _delayTestLoadSave = 0;
  double _nextFieldValidationTime = 0;
  bool _reportedMissingValidationPoint = false;

  Ref<ui::Dialog> _newLocationDialog;
  bool _waitingForNewLocation = false;
  double _resumeAfterNewLocationTime = 0;
  std::unique_ptr<LocationTrace> _trace;

  // The first failure from another thread, until the next frame takes it.
  std::mutex _pendingFailureMutex;
  std::optional<std::string> _pendingFailure;
  std::optional<ThreadedLogListener> _threadedLogListener;

  // Lets the order have a turn between two moves of the organiser.
  bool _skipFieldOrganizationOnce = false;

  Ref<orders::TaskItem> _primaryTask;
  OrderedMap<Ref<orders::TaskItem>, TaskProgress> _taskProgress;
  int64_t _cachedTasksNeedCompleteFrame = -1;
  SettingsList _cachedTasksNeedCompleteItems;
  int64_t _cachedGameplayNeedCompleteFrame = -1;
  SettingsList _cachedGameplayNeedCompleteItems;
  std::string _taskStatus;

  std::optional<std::string> _pendingTaskAction;
  std::string _fieldBeforeAction;
  std::deque<std::string> _recentTaskActions;
};

}  // namespace game::devtools
