/*
 * Builds the six sections of the item dialog from the settings of the item that was asked about.
 * The chain section creates its cells directly, while products, sources and next level hand a
 * list, a header text and a cell style to one shared routine, which drops repeats and hides the
 * section when nothing is left. Which list a section gets depends on which typed settings are set,
 * so those and the merge settings must be in place before the sections are filled.
 */
#include <algorithm>
#include <array>

#include "engine/scene/scene.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/settings/chest_settings.h"
#include "game/board/settings/chip_settings.h"
#include "game/board/settings/factory_settings.h"
#include "game/board/settings/spawner_settings.h"
#include "game/board/settings/tool_settings.h"
#include "game/hud/info/info_item.h"
#include "game/hud/info/item_info_dialog.h"
#include "game/merge/merge_controller.h"
#include "game/merge/merge_settings.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/shell/log.h"
#include "game/shell/text/text_extensions.h"
#include "game/shell/text/text_format.h"

namespace game::hud {
namespace {

using board::ItemSettingsList;
using board::TypeItem;
using merge::MergeController;

constexpr size_t kCellsInRow = 4;
constexpr int kCellOrder = 10;
constexpr int kLevelsPerToolLevel = 2;
constexpr float kFactoryDescriptionHeight = 190;

constexpr int kTextProduces = 12;
constexpr int kTextComesFrom = 13;
constexpr int kTextNextLevelGives = 442;
constexpr int kTextWineskin = 446;
constexpr int kTextRecipe = 862;
constexpr std::array<std::pair<std::string_view, int>, 3> kSeasonTexts{
    {{"01_battlepass_christmas", 889}, {"01_battlepass_easter", 794}, {"01_battlepass_halloween", 775}}};

// An arrow leads to the next cell in the same row, so the end of a row and the end of the list
// have none. With six cells, indexes 0, 1, 2 and 4 get one; 3 ends the first row and 5 ends the
// list.
bool HasArrow(size_t index, size_t count) {
  return (index + 1) % kCellsInRow != 0 && index + 1 < count;
}

// The null test has to come before the scan, because isSame reads the hash of the new settings. It
// also keeps null out of the list, whose entries are read without a test.
void AddItemSettingsIfNeed(ItemSettingsList& list, Ref<board::ItemSettings> settings) {
  const auto isSame = [&](const auto& listed) { return listed->GetHash() == settings->GetHash(); };
  if (settings && std::ranges::none_of(list, isSame)) list.push_back(settings);
}

// Repeated rows are kept here, because FillSection drops them: an item listed in three rows still
// gets one cell.
ItemSettingsList GetItemsOf(const std::vector<board::SpawnedItem>& table) {
  ItemSettingsList items;
  for (const board::SpawnedItem& row : table) items.push_back(row.ItemSettings);
  return items;
}

}  // namespace

// The item being explained counts as discovered even without a record of it. Other settings must
// not be null, since their hash is looked up.
bool ItemInfoDialog::IsDiscovered(Settings settings) const {
  return settings == _itemSettings || Player().GetMainGameField().CheckContainsCreatedItem(settings->GetHash());
}

Ref<InfoItem> ItemInfoDialog::CreateCell(Ref<SceneObject> container, Settings settings, Ref<Sprite> substrate,
                                         bool hasArrow) {
  const Ref<InfoItem> cell = Instantiate(_infoItemPrefab, container);
  cell->Init();
  cell->UpdateSpriteSubstrate(substrate);
  cell->EnableNumber(false);
  cell->EnableArrow(hasArrow);
  // Null settings stand for an unknown item: the cell shows its question mark and UpdateItem is
  // skipped, so the cell is not given the item it hides.
  cell->EnableQuestion(!settings);
  if (settings) cell->UpdateItem(settings);
  cell->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kCellOrder);
  return cell;
}

void ItemInfoDialog::FillSection(Ref<Text> header, int textId, Ref<SceneObject> container, const SettingsList& items,
                                 const CellStyle& style) {
  SettingsList kinds;
  // Repeats go before any cell is created, since HasArrow needs the final count. A list that holds
  // only null also ends up empty here, which hides the section.
  for (const Settings& item : items) AddItemSettingsIfNeed(kinds, item);
  container->SetActive(!kinds.empty());
  shell::SetLocalizedText(header, textId);

  // The dialog of a generator or chest draws no arrows in these sections. Its chain still has
  // them, as FillChain calls CreateCell itself.
  const bool hasArrows = !_spawningItemSettings && !_chestSettings;
  for (size_t i = 0; i < kinds.size(); ++i) {
    const bool isKnown = !style.isKnown || style.isKnown(kinds[i]);
    const Ref<InfoItem> cell =
        CreateCell(container, isKnown ? kinds[i] : nullptr, style.substrate, hasArrows && HasArrow(i, kinds.size()));
    if (isKnown && style.hasAboutButton) cell->EnableAboutButton();
  }
}

void ItemInfoDialog::FillChain() {
  const bool hasOwnTitle = _spawningItemSettings || _chestSettings;
  shell::SetLocalizedText(_header_1,
                          hasOwnTitle ? _itemSettings->GetTitleTextId() : _mergeSettings->GetGroupNameTextId());

  const SettingsList& chain = _mergeSettings->GetAllItemSettings();
  for (size_t i = 0; i < chain.size(); ++i) {
    // An item that a task asks for is shown even if the player has never had it; IsDiscovered
    // alone would leave it a question mark.
    const bool isKnown =
        IsDiscovered(chain[i]) || Strip().TasksController()->CheckItemSettingsContainedInTasks(chain[i]);
    const Ref<Sprite> substrate = chain[i] == _itemSettings ? _substrateSpriteGreen : _substrateSprite;
    const Ref<InfoItem> cell =
        CreateCell(_container_1, isKnown ? chain[i] : nullptr, substrate, HasArrow(i, chain.size()));
    cell->EnableNumber(true);
    cell->UpdateNumber(static_cast<int>(i) + 1);
  }
}

ItemInfoDialog::Settings ItemInfoDialog::GetBestSource() const {
  const SettingsList& sources = _mergeSettings->GetSpawnTheseSpawners();
  // With no source or with several, there is no single one to name. FillSection drops the null and
  // hides the section, so the callers need no test of their own.
  if (sources.size() != 1) return nullptr;
  const Ref<merge::MergeSettings> group = MergeController::Instance().GetMergeGroup(sources.front());
  const Settings owned = board::MainBoard().GetItemSettingsWithMaxLevel(group);
  // If the group lists a level 3 generator and the player's best is level 5, the level 5 one is
  // shown; with a best of level 2 it stays level 3.
  return owned ? group->GetMaxLevelItemSettings({sources.front(), owned}) : sources.front();
}

// An ordinary chip makes nothing, so its source takes this place.
void ItemInfoDialog::FillProducts() {
  CellStyle style{.substrate = _substrateSprite,
                  .hasAboutButton = _chipSettings || _itemSettings->GetTypeItem() == TypeItem::Factory};
  // Holds the style by reference, so the predicate that the chest branch sets later still reaches
  // FillSection.
  const auto fill = [&](int textId, const SettingsList& items) {
    FillSection(_header_2, textId, _container_2, items, style);
  };

  // A chip that turns into something must be tested before chips in general, or the next branch
  // would show its source in place of what it becomes.
  if (_chipSettings && _chipSettings->GetItemToTransition()) {
    fill(kTextProduces, {_chipSettings->GetItemToTransition()});
  } else if (_chipSettings) {
    fill(kTextComesFrom, {GetBestSource()});
  } else if (_spawningItemSettings) {
    fill(kTextProduces, _spawningItemSettings->GetSpawnedItemsSettings());
  } else if (_chestSettings) {
    style.isKnown = {this, &ItemInfoDialog::IsDiscovered};
    fill(kTextProduces, GetItemsOf(_chestSettings->SpawnedItems()));
  } else if (_casketSettings) {
    shell::SetLocalizedText(_header_2, kTextProduces);
    CreateCell(_container_2, nullptr, _substrateSpriteRed, false);
  } else {
    _container_2->SetActive(false);
  }
}

void ItemInfoDialog::FillSources() {
  CellStyle style{.substrate = _substrateSpriteRed, .hasAboutButton = true};
  const SettingsList& sources = _mergeSettings->GetSpawnTheseSpawners();
  const auto factory = sources.size() == 1 ? sources.front().As<board::FactorySettings>() : nullptr;
  // Set only for a chip whose group has exactly one source, and that a factory with a recipe for
  // it. Without one, a chip that turns into nothing has this section hidden.
  const auto recipe = _chipSettings && factory ? factory->GetRecipeByOutputItemSettings(_itemSettings) : std::nullopt;

  if (_spawningItemSettings) {
    FillSection(_header_3, kTextComesFrom, _container_3, sources, style);
  } else if (_chipSettings && _chipSettings->GetItemToTransition()) {
    if (sources.size() != 1)
      shell::Log::Assert("The group {} needs exactly one source", _mergeSettings->GetGroupName());
    style.isKnown = {this, &ItemInfoDialog::IsDiscovered};
    FillSection(_header_3, kTextComesFrom, _container_3, {GetBestSource()}, style);
  } else if (recipe) {
    FillSection(_header_3, kTextRecipe, _container_3, recipe->GetInputItems(), style);
    // The ingredients are read before the factory that they go into.
    _container_3->SetSiblingIndex(_container_3->SiblingIndex() - 1);
  } else {
    _container_3->SetActive(false);
  }
}

void ItemInfoDialog::FillSearch() {
  // Only hides: when the group has a source, the container is left in the state it was in.
  if (_mergeSettings->GetSpawnTheseSpawners().empty()) _container_4->SetActive(false);
}

void ItemInfoDialog::FillDescription() {
  const std::string description = GetDescription();
  _container_5->SetActive(!description.empty());
  shell::SetLocalizedText(_container5Text, description);
  if (_itemSettings.Is<board::FactorySettings>()) {
    shell::RectTransformExtensions::SetSizeY(_containerRoot_5, kFactoryDescriptionHeight);
  }
}

// The first match decides. An item that matches nothing gets an empty string, which makes
// FillDescription hide the section.
std::string ItemInfoDialog::GetDescription() const {
  const std::string& group = _itemSettings->GetGroupName();
  if (_itemSettings->GetTypeItem() == TypeItem::Spawner && group == "wineskin") return shell::GetText(kTextWineskin);
  if (const auto filler = _itemSettings.As<board::FillerSettings>()) {
    return shell::FormatText(filler->GetDescriptionTextId(), filler->GetCountEnergy());
  }
  if (const auto tool = _itemSettings.As<board::ToolSettings>()) {
    // A tool at merge level 3 puts 6 into its text.
    return shell::FormatText(tool->GetDescriptionTextId(), kLevelsPerToolLevel * _mergeSettings->GetMergeLevel(tool));
  }
  if (const auto factory = _itemSettings.As<board::FactorySettings>()) {
    return shell::GetText(factory->GetDescriptionTextId());
  }
  for (const auto& [season, textId] : kSeasonTexts) {
    if (group == season) return shell::GetText(textId);
  }
  return {};
}

void ItemInfoDialog::FillNextLevel() {
  MergeController& catalogue = MergeController::Instance();
  const bool hasNextLevel = _spawningItemSettings && !catalogue.IsMaxMergeLevel(_itemSettings);
  // The next level is looked up only below the maximum. The cast gives null if that level has no
  // SpawnerSettings, and the section is hidden then too.
  const auto next =
      hasNextLevel ? catalogue.GetItemByShiftLevel(_itemSettings, 1).As<board::SpawnerSettings>() : nullptr;
  if (!next) return _container_6->SetActive(false);

  // What the present level already makes also counts as known, so only products that are new at
  // the next level can be question marks.
  const auto isKnown = [this](Settings item) {
    return IsDiscovered(item) || std::ranges::count(_spawningItemSettings->GetSpawnedItemsSettings(), item) > 0;
  };
  FillSection(_header_6, kTextNextLevelGives, _container_6, next->GetSpawnedItemsSettings(),
              {.substrate = _substrateSpriteRed, .isKnown = {this, isKnown}});
}

}  // namespace game::hud
