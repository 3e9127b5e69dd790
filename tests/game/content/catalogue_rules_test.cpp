/*
 * Walks the item groups held by MergeController and the cells of the starting board, and names the
 * item that breaks a rule. ForEach is the usual way in: it visits the items of one settings class,
 * so a rule can be written as a lambda about a single item. ExpectDrawable serves the spawner,
 * chest and hub rules alike, and ExpectSoundLayout both the board and the layouts inside lockers.
 */
#include <set>

#include "engine/core/class_registry.h"
#include "game/board/generators/spawner.h"
#include "game/board/generators/state_object.h"
#include "game/board/settings/chest_settings.h"
#include "game/board/settings/chip_settings.h"
#include "game/board/settings/cover_settings.h"
#include "game/board/settings/creation_hub_settings.h"
#include "game/board/settings/factory_settings.h"
#include "game/merge/game_helper.h"
#include "game/merge/graf.h"
#include "game/orders/data/tasks_settings.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/support/supply.h"
#include "game/support/test_catalogue.h"
#include "support/engine_test.h"

// What the code takes for granted about the catalogue and the starting board. Data that breaks one of these rules loads
// without a word, and then misbehaves or locks the game.
namespace game::board {
namespace {

using merge::MergeController;
using merge::MergeSettings;
using shell::ListExtensions::Contains;
using support::ItemOf;
using support::StartingBoard;

MergeController& Catalogue() {
  return MergeController::Instance();
}

// Runs the check on every item of that class, and names the item in what fails.
template <class T = ItemSettings>
void ForEach(std::type_identity_t<FunctionView<void(Ref<T>)>> check) {
  // T stands in a non-deduced place, so a lambda converts to the view and the class is named at
  // the call, as in ForEach<ChipSettings>; without it T is ItemSettings. A return or a failed
  // ASSERT in the check ends the work on that item alone, and the loop goes on.
  for (const Ref<MergeSettings>& group : Catalogue().GetAllMergeSettings()) {
    for (const Ref<ItemSettings>& item : group->GetAllItemSettings()) {
      SCOPED_TRACE(group->GetGroupName() + "/" + item->GetSettingName());
      if (const Ref<T> match = item.As<T>()) check(match);
    }
  }
}

bool IsCover(Ref<ItemSettings> item) {
  return Contains(std::vector{TypeItem::Box, TypeItem::Locker, TypeItem::ArmorLocker}, item->GetTypeItem());
}

bool IsOrderGroup(const std::string& groupName) {
  return !orders::TasksSettings::Instance().GetPersonsSettingsByGroupName(groupName).empty();
}

using CatalogueRules = support::EngineTest;

TEST_F(CatalogueRules, TheNamesThatTheCodeUsesExist) {
  std::vector<std::pair<std::string, TypeItem>> items = {
      {"01_box/01_box_01", TypeItem::Box},          {"energychest/01_energychest_01", TypeItem::Chest},
      {"wineskin/01_wineskin", TypeItem::Spawner},  {"toolbox/04_toolbox", TypeItem::Spawner},
      {"basket/04_basket", TypeItem::Spawner},      {"anvil/04_anvil", TypeItem::Factory},
      {"shelf/01_bookshelf", TypeItem::Spawner},    {"lampbutterfly/01_lampbutterfly", TypeItem::Spawner},
      {"scissors/03_scissors", TypeItem::Scissors}, {"duplicator/03_duplicator", TypeItem::Duplicator},
      {"filler/03_filler", TypeItem::Filler}};
  for (const TypeItem currency : {TypeItem::Star, TypeItem::Energy, TypeItem::Crystal}) {
    for (int level = 1; level <= 5; ++level) {
      // Star at level 3 gives 01_star/03_star_01; three currencies by five levels add fifteen
      // names.
      items.emplace_back(fmt::format("01_{0}/0{1}_{0}_01", AsciiLower(EnumName(currency)), level), currency);
    }
  }
  for (const auto& [item, kind] : items) EXPECT_TRUE(ItemOf(item) && ItemOf(item)->GetTypeItem() == kind) << item;

  // The routes that the tutorial teaches.
  for (const auto& [chip, yield] : {std::pair{"02_buffet/05_buffet_02", "01_dishes"},
                                    {"01_buffet/06_buffet_01", "01_butterfly"},
                                    {"01_writingtools/06_writingtools_01", "01_bookshelf"}}) {
    const auto source = ItemOf<ChipSettings>(chip)->GetItemToTransition().As<SpawnerSettings>();
    EXPECT_EQ(source->SpawnedItems().at(0).ItemSettings->GetGroupName(), yield);
  }
  EXPECT_EQ(ItemOf<FactorySettings>("anvil/04_anvil")->GetSpawnedItemsSettings().at(0)->GetGroupName(), "01_weapon");
}

TEST_F(CatalogueRules, EveryItemIsInTheOneGroupThatItNames) {
  for (const Ref<MergeSettings>& group : Catalogue().GetAllMergeSettings()) {
    const std::string& name = group->GetGroupName();
    // The group anvil must load from anvil/anvil below the items folder, and be the very object
    // that the catalogue holds.
    EXPECT_EQ(Assets::Load<MergeSettings>(fmt::format("{0}/{1}/{1}", MergeController::kItemsFolder, name)), group)
        << name;
    for (const Ref<ItemSettings>& item : group->GetAllItemSettings()) EXPECT_EQ(item->GetGroupName(), name);
  }
  // The other direction: an item file that no group lists, or that names the wrong group, is found
  // through the folder and fails here.
  for (const Ref<ItemSettings>& item : Assets::LoadAll<ItemSettings>(MergeController::kItemsFolder)) {
    EXPECT_EQ(Catalogue().FindItemSettings(item->GetGroupName(), item->GetSettingName()), item) << item->AssetName();
  }
}

TEST_F(CatalogueRules, NamesAreUniqueAndSafeInRecordsAndKeys) {
  for (const Ref<MergeSettings>& group : Catalogue().GetAllMergeSettings()) {
    // A group's folder and files are named by it, and the store's paths are lower case.
    EXPECT_EQ(AsciiLower(group->GetGroupName()), group->GetGroupName());
    // Setting names need to be unique within their group only, so the set starts afresh for each
    // one; item names below are compared across the whole catalogue.
    std::set<std::string> settings;
    for (const Ref<ItemSettings>& item : group->GetAllItemSettings()) {
      EXPECT_TRUE(settings.insert(item->GetSettingName()).second)
          << group->GetGroupName() << "/" << item->GetSettingName();
    }
  }

  std::set<std::string> names;
  ForEach([&](Ref<ItemSettings> item) {
    EXPECT_EQ((item->GetHash() + item->GetSettingName()).find_first_of("*|,"), std::string::npos);
    EXPECT_EQ(AsciiLower(item->GetSettingName()), item->GetSettingName());
    // Covers may share an item name and need no title, so the rules below leave them out.
    if (IsCover(item)) return;
    EXPECT_TRUE(names.insert(item->GetItemName()).second);
    // Rewards and sales look settings up by item name.
    EXPECT_EQ(item->GetSettingName(), item->GetItemName());
    EXPECT_NE(item->GetTitleTextId(), 0);
  });

  // The history of orders looks for names inside its keys.
  std::vector<std::string> chips;
  ForEach<ChipSettings>([&](Ref<ChipSettings> chip) { chips.push_back(chip->GetItemName()); });
  for (const std::string& name : chips) {
    // Each name finds itself, so the count must be exactly 1. Had the list both 01_cup and
    // 01_cup_big, the shorter would be found in both and give 2.
    EXPECT_EQ(std::ranges::count_if(chips, [&](const std::string& other) { return HasSubstring(other, name); }), 1)
        << name;
  }
}

TEST_F(CatalogueRules, EveryItemHasATemplateOfItsKind) {
  ForEach([](Ref<ItemSettings> item) {
    const std::string kind = EnumName(item->GetTypeItem());
    const Ref<Item> view = merge::GameHelper::LoadItem(item);
    ASSERT_TRUE(view);
    // typeid of the object behind the reference gives its real class, so an item of type Chest
    // must be a ChestSettings and its view a Chest. The ending is compared because the name may
    // carry namespaces.
    EXPECT_THAT(ReadableTypeName(typeid(*item).name()), testing::EndsWith(kind + "Settings"));
    EXPECT_THAT(ReadableTypeName(typeid(*view).name()), testing::EndsWith(kind));
    EXPECT_TRUE(view->Node().FindChild("Root/Dummy"));
    if (const auto locker = item.As<LockerSettings>()) {
      EXPECT_EQ(view->ItemSize, locker->ItemSize());
    }
    if (const auto spawner = item.As<SpawnerSettings>()) {
      // Orders draw on the table of every generator, working or not.
      EXPECT_EQ(view.As<Spawner>()->IsActive(), !spawner->SpawnedItems().empty());
    }
  });
}

// That fails when a generator of higher levels is listed before the chain it feeds.
TEST_F(CatalogueRules, TheThroughLevelRisesByOneWithEveryMerge) {
  ForEach<ChipSettings>([](Ref<ItemSettings> chip) {
    const Ref<ItemSettings> next = Catalogue().Merge(chip, chip);
    if (!next) return;
    EXPECT_EQ(Catalogue().GetThroughMergeLevel(next), Catalogue().GetThroughMergeLevel(chip) + 1);
  });
}

TEST_F(CatalogueRules, NothingDerivesFromItself) {
  ForEach([](Ref<ItemSettings> item) {
    if (IsCover(item)) return;
    for (const merge::Edge& edge : Catalogue().Graf().GetNodeByItemName(item->GetItemName())->GetParents()) {
      // An item found again in the hierarchy of one of its parents would close a circle, such as A
      // giving B and B giving A.
      EXPECT_FALSE(Contains(Catalogue().GetAllHierarchyItems(edge.GetNode()->GetName()), item));
    }
  });
  ForEach<SpawnerSettings>([](Ref<SpawnerSettings> spawner) {
    EXPECT_TRUE(Catalogue().GetSpawners(Catalogue().GetHierarchySpawners(spawner).back()).empty());
  });
}

TEST_F(CatalogueRules, AnOrderChainIsOfChipsAndNamesItsOneSource) {
  for (const Ref<MergeSettings>& group : Catalogue().GetAllMergeSettings()) {
    if (!IsOrderGroup(group->GetGroupName())) continue;
    SCOPED_TRACE(group->GetGroupName());
    // More than one source fails as well as none, and the ASSERT keeps front() below from an empty
    // list.
    ASSERT_EQ(group->GetSpawnTheseSpawners().size(), 1u);
    const auto source = group->GetSpawnTheseSpawners().front().As<SpawningItemSettings>();
    EXPECT_TRUE(group->GetMaxLevelItemSettings(source->GetSpawnedItemsSettings()));

    int worth = 0;
    for (const Ref<ItemSettings>& item : group->GetAllItemSettings()) {
      ASSERT_EQ(item->GetTypeItem(), TypeItem::Chip);
      // exchange hands back the previous worth while storing the new one, so the stars must rise
      // strictly from above 0: 1, 2, 4 passes and 1, 2, 2 fails.
      EXPECT_GT(item->GetCountStar(), std::exchange(worth, item->GetCountStar()));
      // Orders never ask for what lies behind a chip that turns into a chip.
      const Ref<ItemSettings> target = item.As<ChipSettings>()->GetItemToTransition();
      EXPECT_TRUE(!target || target.Is<SpawningItemSettings>());
    }
  }
}

TEST_F(CatalogueRules, CasketsAndStickersOfferOnlyWhatBelongsOnTheMainBoard) {
  ForEach([](Ref<ItemSettings> item) {
    // This leans on the order of the enum: CreationHub and whatever is declared after it counts as
    // belonging to an event, so the place of a new type decides whether it falls under this rule.
    // A chip counts when its group is not one of orders.
    const bool isOfAnEvent = item->GetTypeItem() >= TypeItem::CreationHub ||
                             (item.Is<ChipSettings>() && !IsOrderGroup(item->GetGroupName()));
    if (!IsCover(item) && !isOfAnEvent) return;
    EXPECT_FALSE(Catalogue().GetMergeGroup(item)->GetAvailableForCasket());
    EXPECT_FALSE(Catalogue().GetMergeGroup(item)->GetAvailableForStickers());
  });
}

// A forced row may go without weight, the others need one above zero. The bag is measured after
// one Pick from a fresh pool, and a table that makes more than 200 tokens fails.
void ExpectDrawable(const std::vector<SpawnedItem>& table) {
  constexpr int kLargestSensibleBag = 200;
  EXPECT_LE(table.size(), SpawnPool::kMaxRows);
  // A row of no weight never comes up, yet orders count on what the table lists.
  for (const SpawnedItem& row : table) EXPECT_TRUE(row.Force || row.Probability > 0) << row.ItemSettings->GetItemName();
  SpawnPool pool;
  EXPECT_TRUE(pool.Pick(table));
  EXPECT_LE(std::ssize(pool.Tokens()), kLargestSensibleBag);
}

TEST_F(CatalogueRules, GeneratorsCanWorkAndTheirPartsCannot) {
  ForEach<SpawnerSettings>([](Ref<SpawnerSettings> spawner) {
    const ItemSettingsList products = spawner->GetSpawnedItemsSettings();
    // A spawner without products is a part: it holds no stock, and it must be able to merge on, or
    // it would stay useless for good.
    if (products.empty()) {
      EXPECT_EQ(spawner->GetSmallSteckSize() + spawner->GetBigSteckSize(), 0);
      EXPECT_TRUE(Catalogue().GetMergeGroup(spawner)->IsAllItemSpawning());
      EXPECT_FALSE(Catalogue().IsMaxMergeLevel(spawner));
      return;
    }
    ExpectDrawable(spawner->SpawnedItems());
    // The saved bag is keyed by item name.
    EXPECT_EQ(merge::GameHelper::GroupByItemName(products).size(), products.size());
    EXPECT_GT(spawner->GetSmallSteckSize(), 0);
    // ASSERT, since the next line divides by this number. A cooldown of 600 over a stack of 20
    // gives 30 for each item, while 610 would leave a rest of 10.
    ASSERT_GT(spawner->GetBigSteckSize(), 0);
    EXPECT_EQ(spawner->GetBigStackCoolDownTime() % spawner->GetBigSteckSize(), 0);
  });
}

TEST_F(CatalogueRules, ARecipeKeepsItsIdThroughAMergeAndCannotBeMistakenForAnother) {
  ForEach<FactorySettings>([](Ref<FactorySettings> factory) {
    EXPECT_TRUE(Catalogue().GetMergeGroup(factory)->IsAllItemSpawning());
    const auto next = Catalogue().GetItemByShiftLevel(factory, 1).As<FactorySettings>();
    // A merge may add recipes but not drop or move one: with two recipes here, ids 0 and 1 must
    // have the same inputs one level up.
    ASSERT_GE(next->GetCountRecipes(), factory->GetCountRecipes());
    for (int id = 0; id < factory->GetCountRecipes(); ++id) {
      const RecipeSettings recipe = factory->GetRecipeById(id).value();
      EXPECT_EQ(support::NamesOf(next->GetRecipeById(id)->inputItems), support::NamesOf(recipe.inputItems));
      EXPECT_FALSE(recipe.outputItems.empty());
      // Several inputs are allowed only if the factory has a single recipe. Otherwise the one
      // input tells which recipe is meant, and so no input may appear twice below.
      EXPECT_TRUE(recipe.inputItems.size() == 1 || factory->GetCountRecipes() == 1);
    }
    const ItemSettingsList inputs = factory->GetInputItemsSettings();
    EXPECT_EQ(merge::GameHelper::GroupByItemName(inputs).size(), inputs.size());
  });
}

TEST_F(CatalogueRules, ChestsHubsAndBoxesHaveSomethingToGiveAndComeToAnEnd) {
  ForEach<ChestSettings>([](Ref<ChestSettings> chest) {
    EXPECT_GT(chest->GetTimeToOpen(), 0);
    EXPECT_FALSE(chest->SpawnedItems().empty());
    if (!chest->GetEnableProbability()) return;
    ExpectDrawable(chest->SpawnedItems());
    EXPECT_GT(chest->GetHealth(), 0);
  });
  ForEach<CreationHubSettings>([](Ref<CreationHubSettings> hub) {
    ExpectDrawable(hub->SpawnedItems());
    EXPECT_GT(hub->GetHealth(), 0);
    EXPECT_GT(hub->GetStackSize(), 0);
    // It looks emptier with each stack given; without a picture for the stacks left it would show none.
    std::set<int> pictures;
    for (const Ref<StateObject>& state : merge::GameHelper::LoadItem(hub)->Node().GetAllInChildren<StateObject>(true)) {
      pictures.insert(state->Health());
    }
    // A hub of health 3 needs pictures for 1, 2 and 3; none is asked for at 0.
    for (int health = 1; health <= hub->GetHealth(); ++health) EXPECT_TRUE(pictures.contains(health)) << health;
  });
  ForEach<BoxSettings>([](Ref<BoxSettings> box) { EXPECT_FALSE(box->GetContents().empty()); });
}

// ---- Layouts

// Tools and caskets do not save their covers, and the rest can be used through them.
bool MayBeCovered(Ref<ItemSettings> item) {
  // A chip that turns into something else may not be covered, and a factory only while it has no
  // recipes.
  if (const auto chip = item.As<ChipSettings>()) return !chip->GetItemToTransition();
  if (const auto factory = item.As<FactorySettings>()) return factory->GetRecipes().empty();
  return item.Is<SpawnerSettings>() || item.Is<BoxSettings>();
}

// Gives the number of cells that are taken.
size_t ExpectSoundLayout(const std::vector<CellSettings>& cells, ItemSize room) {
  std::set<Coordinates> taken;
  for (const CellSettings& cell : cells) {
    const Coordinates anchor = cell.GetCoordinates();
    const Ref<ItemSettings> item = cell.GetItemSettings();
    SCOPED_TRACE(item->GetSettingName() + " at " + anchor.Serialize());
    const auto locker = item.As<LockerSettings>();
    const ItemSize size = locker ? locker->ItemSize() : ItemSize();
    // The anchor is the corner with the lowest x and the highest y. A 2 by 2 locker at (2, 5)
    // takes (2, 5), (2, 4), (3, 5) and (3, 4).
    for (int x = anchor.x; x < anchor.x + size.x; ++x) {
      for (int y = anchor.y; y > anchor.y - size.y; --y) {
        EXPECT_TRUE(x >= 0 && x < room.x && y >= 0 && y < room.y);
        EXPECT_TRUE(taken.emplace(x, y).second);
      }
    }

    if (cell.GetLockedWeb() || cell.GetInBox()) {
      EXPECT_TRUE(MayBeCovered(item));
    }
    // Only a merge takes a web off.
    if (const auto box = item.As<BoxSettings>()) {
      EXPECT_FALSE(Catalogue().IsMaxMergeLevel(box)) << "it would wear a crown";
      EXPECT_TRUE(!cell.GetLockedWeb() || std::ranges::all_of(box->GetContents(), MayBeCovered));
    } else if (cell.GetLockedWeb()) {
      // Nothing merges with an item of the highest level, so its web would stay for good.
      EXPECT_FALSE(Catalogue().IsMaxMergeLevel(item));
    }
  }
  return taken.size();
}

using StartingBoardRules = support::EngineTest;

TEST_F(StartingBoardRules, EverythingFitsAndOnlyWhatMayBeIsCovered) {
  const ItemSize board{StartingBoard().GetWidthField(), StartingBoard().GetHeightField()};
  EXPECT_EQ(board, (ItemSize{7, 9}));
  // The board has 7 * 9 = 63 cells, and staying below that leaves at least one free.
  EXPECT_LT(ExpectSoundLayout(StartingBoard().GetItemSettings(), board), 63u);
  ForEach<LockerSettings>([](Ref<LockerSettings> locker) {
    // Cells inside a locker are checked against the locker's own size, not the board's; unlike the
    // board, a locker may be full.
    ExpectSoundLayout(locker->GetItemSettings(), locker->ItemSize());
    EXPECT_TRUE(orders::TasksSettings::Instance().GetConfigurationTaskSetting(locker->LocationId()));
  });
}

TEST_F(StartingBoardRules, TheTutorialFindsItsItemsAndNoCopiesOutOfReach) {
  std::vector<std::string> taught;
  bool hasFreeToolbox = false;
  bool hasLockerForSecondLocation = false;
  for (const CellSettings& cell : StartingBoard().GetItemSettings()) {
    const Ref<ItemSettings> item = cell.GetItemSettings();
    const auto locker = item.As<LockerSettings>();
    hasLockerForSecondLocation |= locker && locker->LocationId() == 2;
    hasFreeToolbox |= item->GetItemName() == "01_toolbox" && !cell.GetLockedWeb();
    // Just the cells of the board itself are looked at, not the contents of lockers or boxes.
    if (!Contains(SplitWords("toolbox basket anvil 01_buffet 02_buffet"), item->GetGroupName())) continue;
    taught.push_back(item->GetItemName());
    EXPECT_FALSE(cell.GetInBox()) << item->GetItemName();
  }
  // Repeats count, so exactly two 01_toolbox must lie there, and no item of the anvil or buffet
  // groups may.
  EXPECT_THAT(taught,
              testing::UnorderedElementsAre("01_toolbox", "01_toolbox", "02_toolbox", "03_toolbox", "03_basket"));
  EXPECT_TRUE(hasFreeToolbox);
  EXPECT_TRUE(hasLockerForSecondLocation);
}

}  // namespace
}  // namespace game::board
