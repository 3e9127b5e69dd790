/*
 * Brings the game to the main board with a fixed order and a set of test items in the catalogue.
 * `Start` writes the save in two steps, since the order can be built only while a game is running,
 * and then launches for real. `ComeBackAfter` takes the same last step, `LaunchToBoard`, which
 * adds the test items again and replaces `board`. The remaining methods work on that board and
 * need one of the two to have run.
 */
#include "game/support/main_board_test.h"

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "game/orders/data/task_data.h"
#include "game/shell/text/text_manager.h"

namespace support {
namespace {

using namespace game;

// Ends in a slash, because the "~" in item fields and the name of the rig's file are joined to it
// directly.
constexpr std::string_view kItems = "Scene/Screens/Game/GameField/Items/";
constexpr double kTapInterval = 0.05;

// Fills a template. For "pump" and "Spawner" the type becomes "SpawnerSettings", and
// "~01_tools/01_tools_01" in the fields becomes the full path below `kItems`. The template ends in
// a comma, so `fields` must not be empty or end in a comma itself. NAME and KIND are replaced in
// the template only.
std::string RigItem(const std::string& name, const std::string& kind, const std::string& fields) {
  const std::string item = R"({"$type": "KINDSettings", "$name": "NAME", "_typeItem": "KIND", "_groupName": "rig",
    "_settingName": "NAME", "_itemName": "NAME", "_titleTextId": 1343,
    "$template": {"extends": "Scene/Screens/Game/GameField/Kinds/KIND"},)";
  return ReplaceAll(ReplaceAll(item, "NAME", name), "KIND", kind) + ReplaceAll(fields, "~", kItems) + "}";
}

// Builds the group as JSON text. `stacks` ends in a comma and has to come before other fields,
// while `fruit` has none and has to come last.
std::string RigGroup() {
  const std::string stacks = R"("_smallStackSize": 4, "_smallStackCoolDownTime": 60, "_bigStackSize": 10,
    "_bigStackCoolDownTime": 600,)";
  const std::string fruit = R"("_spawnedItems": [{"ItemSettings": "~01_fruit/01_fruit_01", "Probability": 1}])";
  // The numbers are picked for easy sums. The pump's 30 to 10 is three of tool 1 for one of tool
  // 2. The press halves its times: 300 becomes 150 seconds, and 40 becomes 20.
  const std::vector<std::string> items = {
      RigItem("pump", "Spawner", stacks + R"("_spawnedItems": [
        {"ItemSettings": "~01_tools/01_tools_01", "Probability": 30},
        {"ItemSettings": "~01_tools/02_tools_01", "Probability": 10, "RareItem": true}])"),
      RigItem("flask", "Spawner", stacks + R"("_health": 3,
        "_spawnedItems": [{"ItemSettings": "~01_tools/01_tools_01", "Probability": 1}])"),
      RigItem("spring", "Spawner", stacks + R"("_health": 3, "_autoSpawn": true,)" + fruit),
      RigItem("press", "Factory", R"("coefficientTime": 0.5, "_descriptionTextId": 1495, "_recipes": [
        {"timeToComplete": 300, "inputItems": ["~01_fruit/01_fruit_01", "~01_fruit/02_fruit_01"],
         "outputItems": ["~01_tools/03_tools_01", "~01_tools/04_tools_01"]},
        {"timeToComplete": 40, "inputItems": ["~01_ore/01_ore_01", "~01_ore/02_ore_01"],
         "outputItems": ["~01_tools/05_tools_01"]}])"),
      RigItem("hive", "CreationHub", R"("_health": 3, "_stackSize": 2, "_coolDownTime": 30,)" + fruit),
      RigItem("parcel", "Chest", R"("_enableProbability": false, "_spawnedItems": [
        {"ItemSettings": "~01_tools/01_tools_01", "Probability": 50},
        {"ItemSettings": "~01_tools/02_tools_01", "Probability": 50},
        {"ItemSettings": "~01_tools/03_tools_01", "Probability": 25}])")};
  return R"({"$type": "MergeSettings", "_groupName": "rig", "_groupNameTextId": 1340, "_availableForCasket": false,
    "_itemSettings": [)" +
         Join(items, ",") + "]}";
}

// Looks the items up by name, so the catalogue must be loaded when this is called.
std::string StandingOrder(const std::vector<std::string>& ordered) {
  board::ItemSettingsList items;
  for (const std::string& name : ordered) items.push_back(ItemNamed(name));
  orders::TaskData order;
  order.SetPersonName("caretaker");
  // Keeps new orders from being made, so that this one stays the only one.
  order.SetCreationNewTasksIsBlocked(true);
  order.AddSubTasks(items);
  return order.Serialize();
}

}  // namespace

void MainBoardTest::Start(SavedGame saved, const std::vector<std::string>& ordered) {
  // Without a board in the save, an empty one is put in. `saved` is a copy, so the caller's value
  // stays as it was.
  if (!saved.board) saved.board.emplace();
  Prepare(game, saved);

  // This first launch serves only to have the catalogue for `StandingOrder`.
  game.LaunchBlank();
  Value patch = Value::Record();
  patch.Set("tasks", Value::List()).Append(StandingOrder(ordered));
  // Quits before patching, so that nothing the closing game writes can replace the patch.
  game.Quit();
  game.PatchSaved("main_game_field", patch.ToJson());
  LaunchToBoard();
}

void MainBoardTest::ComeBackAfter(double seconds) {
  game.Quit();
  // The time passes between the quit and the launch, so the game meets it as an absence and not as
  // play.
  game.PassTime(seconds);
  LaunchToBoard();
}

void MainBoardTest::LaunchToBoard() {
  game.LaunchBlank();
  // The group must be added after the blank launch and before the scene loads, so that the game
  // finds it when it starts up. This is repeated on every launch.
  Assets::AddFile(std::string(kItems) + "rig/rig.json", RigGroup());
  Scene::Current().Load("Loader");
  game.Wait(Harness::kStartUpSeconds);
  // A `Board` holds a reference and cannot be assigned to, so a new one is made in place of the
  // old, which belonged to the previous run.
  board.emplace(Board::Open(game));
}

void MainBoardTest::Use(Board::Coordinates cell, int times) {
  // An unselected item needs one tap just to be selected, so `Use(cell, 2)` taps three times then
  // and twice otherwise. The cell must hold an item.
  if (!board->ItemAt(cell)->GetSelect()) board->Tap(cell);
  for (int i = 0; i < times; ++i) {
    game.Wait(kTapInterval);
    board->Tap(cell);
  }
  board->Settle();
}

std::string MainBoardTest::Saved(Board::Coordinates cell, std::string_view key) const {
  // Asks the live item for its record as of now; the stored save is not read.
  return board->ItemAt(cell)->GetSerializeData().at(key);
}

bool MainBoardTest::Says(int textId) const {
  // Goes through the text's id, so tests do not depend on its wording.
  return game.ShowsText(shell::GetText(textId));
}

}  // namespace support
