/*
 * Turns items put in into products by timed recipes. AddInputItem collects inputs until a recipe
 * is met, then moves them out of _inputItems and starts an entry in _recipes. AdvanceTime and the
 * two ways to speed up lower the remaining times, and UpdateRecipes moves finished recipes'
 * products to _outputItems, from which TrySpawn takes one at a time to the main board.
 * UpdateRecipes is also what brings the clock, gear and counter up to date, so it has to follow a
 * change of the times.
 */
#include "game/board/generators/factory.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/settings/factory_settings.h"
#include "game/board/views/counter.h"
#include "game/board/views/freeze_clock.h"
#include "game/merge/merge_controller.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::board {
namespace {

namespace ListExtensions = shell::ListExtensions;

constexpr float kAvailableScale = 1.1f;
constexpr float kAvailableTime = 0.3f;
constexpr float kClockScale = 0.5f;
// Taps that were meant for one more product should not be scolded.
constexpr float kQuietTimeAfterTaking = 1;

std::string WriteItems(const ItemSettingsList& items) {
  std::vector<std::string> texts;
  for (const Ref<ItemSettings>& item : items) texts.push_back(item->Serialize());
  return ListExtensions::Serialize(texts);
}

// What the catalogue no longer has is dropped.
ItemSettingsList ReadItems(const shell::Record& itemData, std::string_view key) {
  ItemSettingsList items;
  const std::string* list = itemData.Find(key);
  for (const std::string& text : ListExtensions::Deserialize<std::string>(list ? *list : "")) {
    if (const Ref<ItemSettings> item = merge::MergeController::Instance().FindItemSettings(text)) items.push_back(item);
  }
  return items;
}

// Works on its own copy of the list and strikes out each input as it is found, so a recipe that
// needs two of one item is not met by a single one. A recipe without inputs is refused, since it
// would otherwise count as met at once.
bool HoldsAllInputs(ItemSettingsList items, const RecipeSettings& recipe) {
  const auto take = [&](const Ref<ItemSettings>& input) { return ListExtensions::TryRemove(items, input); };
  return !recipe.GetInputItems().empty() && std::ranges::all_of(recipe.GetInputItems(), take);
}

std::optional<RecipeSettings> FindRecipe(const FactorySettings& settings, const ItemSettingsList& inputs) {
  const std::vector<RecipeSettings> suited = settings.GetRecipeSettingsByInputItems(inputs);
  if (!suited.empty()) return suited.front();
  // The inputs of several recipes are mixed, and would never suit one as a whole.
  for (const RecipeSettings& recipe : settings.GetRecipes()) {
    if (HoldsAllInputs(inputs, recipe)) return recipe;
  }
  return std::nullopt;
}

}  // namespace

REGISTER_CLASS(Factory);

// These keys are written to the save by GetSerializeData. A changed key would no longer match
// recipes saved before.
void RecipeData::Describe(Fields<RecipeData>& fields) {
  fields.Optional("pecipeId", &RecipeData::pecipeId);
  fields.Optional("remainingTime", &RecipeData::remainingTime);
}

void Factory::Describe(Fields<Factory>& fields) {
  fields.Base<Item>();
  fields.Required("_clockDummy", &Factory::_clockDummy);
  fields.Required("_counterDummy", &Factory::_counterDummy);
  fields.Required("_gearDummy", &Factory::_gearDummy);
  fields.Required("_effectSparksDummyDummy", &Factory::_effectSparksDummyDummy);
}

void Factory::Init(TypeItem typeItem, const std::string& groupName, const std::string& settingName) {
  Item::Init(typeItem, groupName, settingName);
  _factorySettings = ItemSettings().As<board::FactorySettings>();
  StartWorking();
}

void Factory::Init(const shell::Record& itemData) {
  Item::Init(itemData);  // NOLINT(bugprone-parent-virtual-call): the covers are read below, in this item's own order
  _factorySettings = ItemSettings().As<board::FactorySettings>();
  ReadCovers(itemData);
  _inputItems = ReadItems(itemData, "inputItems");
  _outputItems = ReadItems(itemData, "outputItems");
  // Needs _factorySettings, against which the recipe ids are checked.
  if (const std::string* recipes = itemData.Find("activeRecipes")) ReadRecipes(*recipes);
  StartWorking();
}

void Factory::ReadRecipes(std::string_view text) {
  try {
    if (!text.empty()) ReadValue(Value::ParseJson(text), _recipes);
  } catch (const DataError& error) {
    shell::Log::Warning("[Factory] unreadable recipes: {}", error.what());
  }
  // An id is later used as an index into the recipe list, where one out of range would throw. With
  // four recipes, ids 0 to 3 stay. Runs after a failed read as well, so whatever is in the list
  // then is checked too.
  std::erase_if(_recipes, [&](const RecipeData& recipe) {
    return recipe.pecipeId < 0 || recipe.pecipeId >= _factorySettings->GetCountRecipes();
  });
}

shell::Record Factory::GetSerializeData() const {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the covers are written below, in this item's own order
  shell::Record itemData = Item::GetSerializeData();
  WriteCovers(itemData);
  itemData["inputItems"] = WriteItems(_inputItems);
  itemData["outputItems"] = WriteItems(_outputItems);
  itemData["activeRecipes"] = ToValue(_recipes).ToJson(false);
  return itemData;
}

// The clock, gear and counter are made first, because UpdateRecipes sets them. Its first call also
// finishes recipes that were saved with no time left.
void Factory::StartWorking() {
  CreatePeripheralObjects();
  UpdateRecipes(false);
  FollowProfileClock();
}

void Factory::SetMode(TypeMode mode) {
  ProducingItem::SetMode(mode);
  if (mode != TypeMode::Default) return;
  // An empty value equals neither true nor false, so UpdateRecipes refreshes the add-ons even
  // though the recipes have not changed.
  _needShowClock.reset();
  UpdateRecipes(true);
}

bool Factory::CheckItemSettingsAvailableToInput(Ref<board::ItemSettings> settings) const {
  return _factorySettings->CheckItemSettingsAvailableToInput(settings);
}

// Starts at most one recipe a call. The items it does not need stay in _inputItems and count
// towards a later one, as do all of them while no recipe is met.
void Factory::AddInputItem(Ref<board::ItemSettings> settings) {
  _inputItems.push_back(settings);
  const std::optional<RecipeSettings> recipe = FindRecipe(*_factorySettings, _inputItems);
  if (!recipe) return;
  for (const Ref<board::ItemSettings>& input : recipe->GetInputItems()) ListExtensions::TryRemove(_inputItems, input);
  _recipes.push_back({_factorySettings->GetIdRecipe(*recipe), _factorySettings->GetTimeRecipe(*recipe)});
  App().TutorialController().OnUseFactory();
}

void Factory::EnableAvailableFx() {
  SetScaleRoot(kAvailableScale, kAvailableTime, 0);
}

void Factory::DisableAvailableFx() {
  SetScaleRoot(1, kAvailableTime, 0);
}

std::optional<RecipeData> Factory::GetActiveRecipe() const {
  return _recipes.empty() ? std::nullopt : std::optional(_recipes.front());
}

float Factory::GetLeftProgressActiveRecipe() const {
  if (_recipes.empty()) return 0;
  // The id serves as the index here, which is why ReadRecipes drops ids outside the list.
  const RecipeSettings& recipe = _factorySettings->GetRecipes().at(static_cast<size_t>(_recipes.front().pecipeId));
  return GetShareLeft(GetRemainingTimeActiveRecipe(), _factorySettings->GetTimeRecipe(recipe));
}

void Factory::SetActiveRecipes(const std::vector<RecipeData>& recipes) {
  ListExtensions::Accept(_recipes, recipes);
  UpdateRecipes(false);
}

int Factory::GetCostSpeedUp() const {
  const double left = GetRemainingTimeActiveRecipe();
  return left > 0 ? GetCostToSkip(left) : 0;
}

// Ends the front recipe alone; the others keep their times. UpdateRecipes then hands over the
// products and moves the clock to the next recipe.
void Factory::SpeedUpForCrystals() {
  if (IsHaveActiveRecipe()) _recipes.front().remainingTime = 0;
  UpdateRecipes(true);
}

void Factory::SpeedUpForAdvertising() {
  const int cost = GetCostSpeedUp();
  // A cost of zero would be divided by below, and there is no time to shorten then.
  if (cost == 0) return;
  // The time shrinks by the share of the cost that one advertisement covers. Where the cost is no
  // more than kCrystalsPerAdvertisement, the factor is zero or less and UpdateRecipes ends the
  // recipe.
  _recipes.front().remainingTime *= 1 - kCrystalsPerAdvertisement / cost;
  UpdateRecipes(true);
}

void Factory::AdvanceTime(double seconds) {
  // All recipes run at the same time, and the front one is merely the one shown. With 30 and 50
  // seconds left, a step of 30 ends the first and leaves the second in front with 20.
  for (RecipeData& recipe : _recipes) recipe.remainingTime -= seconds;
  UpdateRecipes(true);
}

void Factory::UpdateRecipes(bool smoothly) {
  // Goes from the back, so that erasing an entry does not shift those still to be looked at. When
  // several recipes end in one step, the products of the later ones therefore come first.
  for (size_t i = _recipes.size(); i-- > 0;) {
    // A copy, since its id is still needed after the entry has been erased.
    const RecipeData data = _recipes[i];
    if (data.remainingTime > 0) continue;
    _recipes.erase(_recipes.begin() + static_cast<std::ptrdiff_t>(i));
    if (const auto recipe = _factorySettings->GetRecipeById(data.pecipeId)) AddOutputItems(recipe->GetOutputItems());
  }
  // Add-ons and event follow the change between working and idle. One recipe ending while another
  // runs on triggers neither, and just the fade below moves.
  if (_needShowClock != IsHaveActiveRecipe()) {
    _needShowClock = IsHaveActiveRecipe();
    UpdateAddOns(smoothly);
    OnChangeFreeze.Raise();
  }
  if (IsHaveActiveRecipe() && _freezeClock) _freezeClock->SetFade(GetLeftProgressActiveRecipe());
}

void Factory::AddOutputItems(const std::vector<Ref<board::ItemSettings>>& items) {
  ListExtensions::Accept(_outputItems, items);
  UpdateCounter(true);
  App().TutorialController().OnFactoryCompleteRecipe();
}

void Factory::OnDoubleClick() {
  if (IsHaveActiveRecipe() || CheckHaveOutputItems()) {
    // While a recipe runs with nothing yet to take, TrySpawn returns quietly. The bubble for an
    // empty factory is kept for one that neither works nor holds products.
    TrySpawn(0);
  } else if (IgnoreTimeLeft() <= 0 && _gameField) {
    _gameField->CreateFactoryIEmpty(this);
  }
}

// Gives the oldest product in the list, and to the main board whichever board the factory is on.
// The product leaves _outputItems after it has been spawned, so a full board loses nothing.
void Factory::TrySpawn(float delay) {
  if (!IsFree() || _dragNow || _outputItems.empty()) return;
  if (!MainBoard().IsHaveEmptyCells()) {
    MainBoard().CreateNotEmptyCellBubble();
    return;
  }
  MainBoard().SpawnItem(this, _outputItems.front()->GetSerializeData(), delay);
  shell::PlayCue("click_on_spawner");
  _outputItems.erase(_outputItems.begin());
  SetIgnoreTime(kQuietTimeAfterTaking);
  UpdateCounter(true);
}

void Factory::CreatePeripheralObjects() {
  // A factory without recipes gets none of these objects, so the code that uses the clock, sparks
  // or counter directly checks for null first.
  if (_factorySettings->GetCountRecipes() == 0) return;
  const std::string folder = std::string(merge::MergeController::kItemsFolder) + "/";
  _gearObject = Assets::Instantiate<GearObject>(folder + "Gear", _gearDummy);
  _effectSparks = Assets::Instantiate("Particles/effect_sparks", _effectSparksDummyDummy);
  _freezeClock = Assets::Instantiate<FreezeClock>(folder + "Clock", _clockDummy);
  _freezeClock->Node().SetLocalScale(kClockScale);
  _counter = Assets::Instantiate<Counter>(folder + "Counter", _counterDummy);
}

// Clock and gear exclude each other: the clock shows while a recipe runs, the gear while the
// factory is idle, and out of play both are hidden.
void Factory::UpdateAddOns(bool smoothly) {
  SetAddOnShown(_freezeClock, IsInPlay() && IsHaveActiveRecipe(), smoothly);
  SetAddOnShown(_gearObject, IsInPlay() && !IsHaveActiveRecipe(), smoothly);
  if (_effectSparks) _effectSparks->SetActive(IsInPlay());
  UpdateCounter(smoothly);
}

void Factory::UpdateCounter(bool smoothly) {
  if (!_counter) return;
  if (IsInPlay() && CheckHaveOutputItems()) {
    // The count is set even when the counter is already visible, while Show is called just once.
    // With nothing to take, the counter hides instead of showing zero.
    _counter->SetCount(static_cast<int>(_outputItems.size()));
    if (!_counter->IsShown()) _counter->Show(smoothly, kShowTime);
  } else if (_counter->IsShown()) {
    _counter->Hide(smoothly, kShowTime);
  }
}

}  // namespace game::board
