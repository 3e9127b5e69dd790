// What the bot does for the order that it has chosen, the most useful thing first.

#include "game/board/generators/factory.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/generators/spawner.h"
#include "game/devtools/bot/board_choices.h"
#include "game/devtools/game_play_test_controller.h"
#include "game/hud/game_screen_interface.h"
#include "game/hud/info/info_panel_buttons.h"
#include "game/hud/info/info_panel_controller.h"
#include "game/merge/merge_controller.h"
#include "game/merge/search_data.h"
#include "game/orders/views/task_item.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"

namespace game::devtools {
namespace {

using board::MainBoard;

// Seconds for the game to show the outcome.
constexpr float kChargeWait = 0.6f;
constexpr float kSelectWait = 1;
constexpr float kTapWait = 1.6f;
constexpr float kMergeWait = 2;
constexpr float kLongWait = 4;

constexpr size_t kMaxRecentActions = 12;
// After so many decisions without a gain, the next needed item gets the generator's turn.
constexpr int kDecisionsPerSpawnTarget = 16;

// Busters have to go only when the board is full; while a cell is empty they may stay.
bool IsNeedRemoveBuster() {
  return !MainBoard().IsHaveEmptyCells() && !GetBusters().empty();
}

// Asks only whether a full board holds a free chip at all. SellItems makes the narrower choice,
// and defers the order when it finds no surplus.
bool IsNeedSellItems() {
  const auto isFreeChip = [](board::Item& item) {
    return item.GetTypeItem() == board::TypeItem::Chip && item.IsFree();
  };
  return !MainBoard().IsHaveEmptyCells() && !MainBoard().GetItemsWhere(isFreeChip).empty();
}

}  // namespace

// Takes one action per call, from the first branch whose search finds something. `open` holds the
// unmatched requests of the order; `needed` adds the inputs that idle factories lack for them. The
// factory branches work from `open`, while merging, transitions and charging work from `needed`.
// The branches that clear the board stand last, so they are reached only when nothing above them
// applies.
void GamePlayTestController::UpdateTaskActions() {
  const SettingsList& open = GetTasksSubTaskItemSettingsNeedComplete();
  const SettingsList& needed = GetItemsSettingsNeedCompleteForGameplay();

  if (const auto target = TryGetFactorySpeedUpTarget()) {
    TrackTaskAction("Ускорение фабрики", [&] { SpeedUpFactory(target->factory, target->byAdvertising); });
  } else if (const Items caskets = MainBoard().GetItems(std::vector{board::TypeItem::Casket}); !caskets.empty()) {
    TrackTaskAction("Открытие шкатулки", [&] { OpenCasket(caskets.front()); });
  } else if (const Ref<board::Factory> factory = GetFactoryWithNeededOutput(open)) {
    TrackTaskAction("Выдача фабрики", [&] { SpawnFactoryOutputItems(factory); });
  } else if (const auto load = TryGetNextFactoryDragItem(open)) {
    TrackTaskAction("Передача ингредиента", [&] { DragItemsToFactory(load->item, load->factory); });
  } else if (const Items pair = GetPairItemsToMerge(needed); !pair.empty()) {
    TrackTaskAction("Слияние", [&] { MergeItems(pair); });
  } else if (const Ref<board::Item> item = GetTransitionItem(needed)) {
    TrackTaskAction("Преобразование", [&] { TransitionItem(item); });
  } else if (const Ref<board::Spawner> frozen = GetNeedSpawnerForCharge(needed)) {
    // Charging is tried before spawning and does not ask for an empty cell, unlike the branch
    // after it.
    TrackTaskAction("Зарядка спавнера", [&] { ChargeSpawners(frozen); });
  } else if (const Ref<board::Spawner> spawner = MainBoard().IsHaveEmptyCells() ? GetNeedSpawner() : nullptr) {
    // On a full board this yields null, so the chain goes on to the branches that make room.
    TrackTaskAction("Спавн", [&] { SpawnItems(spawner); });
  } else if (IsNeedRemoveBuster()) {
    TrackTaskAction("Удаление усилителя", [&] { RemoveBuster(); });
  } else if (!GetClearMergeCandidates(needed).empty()) {
    TrackTaskAction("Очистительное слияние", [&] { ClearMerge(); });
  } else if (IsNeedSellItems()) {
    TrackTaskAction("Продажа", [&] { SellItems(); });
  } else {
    // Counts as an idle decision, and too many of those without a gain defer the order.
    DeferCurrentTask("нет доступного полезного действия");
  }
}

// Settles the previous action first, since its name and snapshot are overwritten here. The new
// snapshot has to be taken before the action runs, because the board is later compared with it.
void GamePlayTestController::TrackTaskAction(std::string name, FunctionView<void()> action) {
  RecordTaskActionResult();
  _pendingTaskAction = std::move(name);
  _fieldBeforeAction = GetTaskFieldSnapshot();
  action();
}

// Judges an action late, at the next action or the next PrepareTaskPlan, because its effect on the
// board takes time to show. Clearing the pending name at the end makes a second call do nothing,
// so each result is recorded once.
void GamePlayTestController::RecordTaskActionResult() {
  if (!_pendingTaskAction) return;
  const std::string field = GetTaskFieldSnapshot();
  _recentTaskActions.push_back(
      fmt::format("{}: {}", *_pendingTaskAction,
                  field != _fieldBeforeAction ? "состав поля изменился" : "состав поля не изменился"));
  // The thirteenth entry pushes out the oldest, so twelve stay.
  if (_recentTaskActions.size() > kMaxRecentActions) _recentTaskActions.pop_front();
  shell::Log::Message("[GamePlayTest] {}. Поле: {}", _recentTaskActions.back(), field);
  _pendingTaskAction.reset();
}

// Searches the needed items in the order of their merge level, from a starting point that moves on
// while the order stagnates. A new attempt shifts it by one, and so do 16 decisions without a
// gain. With 3 items, Attempt 1 and 20 stagnant decisions, turns is 1 + 20 / 16 = 2, so the third
// item comes first. The rotation is done on a local list and leaves the cached one as it was.
Ref<board::Spawner> GamePlayTestController::GetNeedSpawner() {
  SettingsList needed =
      merge::MergeController::Instance().SortingItemsSettingsByMergeLevel(GetItemsSettingsNeedCompleteForGameplay());
  // An empty list has to be kept out, as the remainder by its size would divide by zero.
  if (_primaryTask && !needed.empty()) {
    const TaskProgress& progress = _taskProgress[_primaryTask];
    const int turns = progress.Attempt + progress.StagnantDecisions / kDecisionsPerSpawnTarget;
    std::ranges::rotate(needed, needed.begin() + turns % std::ssize(needed));
  }
  // The rotation changes only the priority: when no spawner is found for the first item, the
  // others still get their turn.
  for (const Ref<board::ItemSettings>& item : needed) {
    if (const auto found = MainBoard().SearchItem(item, {merge::SearchData::spawn})) return found->Spawner;
  }
  return nullptr;
}

// The payment buttons are looked up only after kSelectWait, when the click on the factory has had
// time to show in the panel. That part runs after this method has returned, so it captures its
// flag by value.
void GamePlayTestController::SpeedUpFactory(Ref<board::Factory> factory, bool byAdvertising) {
  const auto pay = [this, byAdvertising] {
    const SceneObject& panel = board::BoardScreen().GameScreenInterface->InfoPanelController()->Node();
    if (!byAdvertising) {
      if (const auto button = panel.GetInChildren<hud::CrystalsButton>(true)) Click(button);
      return;
    }
    // Skips the buttons that are not available and clicks the first one that is.
    for (const auto& button : panel.GetAllInChildren<hud::AdvertisingButton>(true)) {
      if (!button->IsAvailable()) continue;
      Click(button);
      return Pause(kMergeWait);
    }
  };
  Click(factory);
  // These 4 seconds outlast the 1 second before `pay` runs, so the bot does not decide anew in
  // between.
  Pause(kLongWait);
  StartDelayAction(GetCountFramesByTime(kSelectWait), {this, pay});
}

void GamePlayTestController::OpenCasket(Ref<board::Item> casket) {
  Click(casket);
  Pause(kMergeWait);
}

void GamePlayTestController::SpawnFactoryOutputItems(Ref<board::Factory> factory) {
  DoubleClick(factory);
  Pause(kTapWait);
}

void GamePlayTestController::DragItemsToFactory(Ref<board::Item> item, Ref<board::Factory> factory) {
  Drag(item, factory);
  Pause(kTapWait);
}

// Drags the first item if it is free, otherwise the second one onto it. The second is not checked,
// so the caller has to pass a pair in which at least one can move.
void GamePlayTestController::MergeItems(const Items& pair) {
  pair.at(0)->IsFree() ? Drag(pair[0], pair.at(1)) : Drag(pair.at(1), pair[0]);
  Pause(kMergeWait);
}

void GamePlayTestController::TransitionItem(Ref<board::Item> item) {
  DoubleClick(item);
  Pause(kTapWait);
}

void GamePlayTestController::ChargeSpawners(Ref<board::Spawner> spawner) {
  SetTaskStatus("Зарядка спавнера для текущего задания: " + spawner->ItemSettings()->GetItemName());
  ClickWithPanelButton(spawner, "CrystalsButton", kChargeWait);
  Pause(kChargeWait);
}

void GamePlayTestController::SpawnItems(Ref<board::Spawner> spawner) {
  SetTaskStatus("Создание предметов: " + spawner->ItemSettings()->GetItemName());
  Click(spawner);
  Pause(kTapWait);
}

// Removes all the busters in one decision and waits once for the lot.
void GamePlayTestController::RemoveBuster() {
  for (const Ref<board::Item>& tool : GetBusters()) MainBoard().RemoveItem(tool, false);
  Pause(kLongWait);
}

// The shuffle keeps repeated decisions from trying the same candidate first each time. It ends at
// the first full pair, so that a decision makes one merge at most.
void GamePlayTestController::ClearMerge() {
  Items candidates = GetClearMergeCandidates(GetItemsSettingsNeedCompleteForGameplay());
  shell::ListExtensions::Shuffle(candidates);
  for (const Ref<board::Item>& candidate : candidates) {
    if (const Items pair = MainBoard().GetMergePair(candidate->ItemSettings()); pair.size() == 2)
      return MergeItems(pair);
  }
}

// Weighs the surplus against the open requests. Without a surplus the order is deferred and
// nothing is clicked, so a full board with nothing to spare counts towards the idle limit.
void GamePlayTestController::SellItems() {
  const Ref<board::Item> item = GetSurplusItem(GetTasksSubTaskItemSettingsNeedComplete());
  if (!item) return DeferCurrentTask("поле заполнено, безопасная продажа невозможна");
  SetTaskStatus("Освобождение поля: продажа излишка " + item->ItemSettings()->GetItemName());
  ClickWithPanelButton(item, "StarButton", kSelectWait);
  Pause(kLongWait);
}

}  // namespace game::devtools
