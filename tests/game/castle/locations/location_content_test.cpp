/*
 * Checks the locations' data rather than the code that runs on it: settings, pictures, gift packs,
 * books and conversation names. The parameterised suite runs once for each location id, loading
 * that location's settings in SetUp and comparing the other assets with them. The second suite
 * looks across locations, since conversation names share one space of flags in the profile and the
 * tutorial relies on particular names in the first location. Nothing is played here, so a failure
 * points at an asset that breaks a rule the game's code depends on.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/animation/animator.h"
#include "game/castle/builders/drag_object.h"
#include "game/castle/dialogs/location_book_settings.h"
#include "game/castle/locations/build_object.h"
#include "game/castle/locations/location.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/castle/story/avatar_person.h"
#include "game/castle/story/persons_dialog_content.h"
#include "game/orders/data/tasks_settings.h"
#include "game/profile/rewards/rewards.h"
#include "game/shell/settings/game_settings.h"
#include "game/support/game_test.h"

// What the code takes for granted about the locations' assets.
namespace game::castle {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Not;

// Raising the game's highest location id adds a run of the whole suite for the new location by
// itself.
constexpr int kLastLocation = shell::GameSettings::GetMaxLocationId();

// The conversations whose names become flags in the profile.
std::vector<std::string> RememberedConversations(const LocationSettings& location) {
  // The greeting comes first, then the conversations of the buildings in group order. An object
  // without a conversation adds nothing.
  std::vector<std::string> names;
  if (location.PersonsDialogAfterTransition()) names.push_back(location.PersonsDialogAfterTransition()->GetName());
  for (const Ref<LocationObjectSettings>& object : location.GetLocationObjectSettingsSortingByGroup()) {
    // The cast comes back empty for a person's settings, so only buildings contribute a name.
    const auto building = object.As<BuildObjectSettings>();
    if (building && building->PersonsDialogAfterBuild())
      names.push_back(building->PersonsDialogAfterBuild()->GetName());
  }
  return names;
}

class LocationContentTest : public support::GameTest, public testing::WithParamInterface<int> {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can use the settings
  // without checking them again.
  void SetUp() override {
    game.LaunchBlank();
    location = Assets::Load<LocationSettings>(LocationSettings::PathOf(id));
    ASSERT_TRUE(location);
    objects = location->GetLocationObjectsSettings();
  }

  // The parameter is set before the fixture is constructed, so a member initializer may read it.
  const int id = GetParam();
  Ref<LocationSettings> location;
  LocationObjectsSettings objects;
};

TEST_P(LocationContentTest, EveryObjectCanBeReachedAndPaid) {
  EXPECT_EQ(location->Id(), id);
  EXPECT_GE(objects.size(), id <= 2 ? 20u : 10u);
  // A level is a hundred times the location's id plus the number of objects built. Location 3 with
  // 99 objects ends at 399, and one more would make it 400, the start of location 4.
  EXPECT_LE(objects.size(), 99u) << "the level would reach the next location's";
  EXPECT_THAT(objects.size(), Not(AnyOf(9, 15, 18, 27, 30, 33, 36))) << "rounding would shift the gifts";

  const LocationObjectsSettings grouped = location->GetLocationObjectSettingsSortingByGroup();
  // Equal sizes, together with the count of one for each object below, mean that the groups hold
  // the same objects as the location's own list, with none left out, repeated or added.
  EXPECT_EQ(grouped.size(), objects.size());
  for (const LocationObjectsGroupSettings& group : location->Groups()) {
    EXPECT_FALSE(group.LocationObjectData().empty()) << "an empty group opens the next one at once";
  }
  for (const Ref<LocationObjectSettings>& object : objects) {
    SCOPED_TRACE(object->GetName());
    EXPECT_EQ(std::ranges::count(grouped, object), 1);
    EXPECT_TRUE(object->parentLocationSettings == location);
    EXPECT_GT(object->GetCost(), 0);
    // An empty name means there is no item of its own to look for. The same goes for the default
    // target below, which needs no portrait.
    if (const std::string& item = object->GetBuilderDragName(); !item.empty()) {
      EXPECT_TRUE(Assets::Load<DragItem>("Locations/BuilderObjects/" + item));
    }
    if (const std::string target = object->GetBuilderTargetName(); target != LocationObjectSettings::kDefaultTarget) {
      EXPECT_TRUE(Assets::Load<AvatarPerson>("Avatarts/" + target)) << target;
    }
  }
}

TEST_P(LocationContentTest, ThePictureHasTheObjectsOfTheSettings) {
  const Ref<Location> picture = LocationsController::GetLocationPrefab(id);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Node().Size(), (Vec2{1536, 2048}));
  EXPECT_EQ(picture->Node().GetAllInChildren<LocationObject>(true).size(), objects.size());

  std::set<std::string> names;
  for (const Ref<LocationObject>& object : picture->GetLocationObjects()) {
    SCOPED_TRACE(object->GetName());
    names.insert(object->GetName());
    EXPECT_TRUE(object->Node().FindChild("Builder"));
    // Whatever is not a building must be known as a person. The animator checks below apply to
    // buildings only.
    if (!object.Is<BuildObject>()) {
      EXPECT_TRUE(location->GetPersonObjectSettings(object->GetName()));
      continue;
    }
    EXPECT_TRUE(location->GetBuildObjectSettings(object->GetName()));
    const Ref<Animator> animator = object->Node().Get<Animator>();
    // These are the looks before and after a build, and the clip between them must take some time.
    EXPECT_TRUE(animator->HasState("no_build_stay") && animator->HasState("build_stay"));
    EXPECT_GT(animator->ClipLength("build"), 0);
  }
  // The count of nodes above would also accept two objects with the same name. The set would then
  // be smaller than the settings' list.
  EXPECT_EQ(names.size(), objects.size());
}

TEST_P(LocationContentTest, BuildersThatShowTogetherDoNotCoverEachOther) {
  const Ref<Location> picture = LocationsController::GetLocationPrefab(id);
  // The width of the common builder template is the least distance allowed between two anchors: at
  // exactly that distance, two builders side by side just touch.
  const float width = Assets::Load<SceneObject>("Locations/BuilderObjects/BuilderObject")->Size().x;
  std::map<std::string, Vec2> anchors;
  for (const Ref<LocationObject>& object : picture->GetLocationObjects()) {
    anchors[object->GetName()] = object->Node().FindChild("Builder")->WorldPosition();
  }
  // Only members of one group are compared, because a group opens as a whole and its builders can
  // be on the screen together. Objects of different groups may stand closer.
  for (const LocationObjectsGroupSettings& group : location->Groups()) {
    const LocationObjectsSettings& members = group.LocationObjectData();
    for (size_t i = 0; i < members.size(); ++i) {
      // Stopping below i visits each pair once and never compares an object with itself.
      for (size_t j = 0; j < i; ++j) {
        const std::string one = members[i]->GetName(), other = members[j]->GetName();
        // A lookup with at() throws for an object that the settings name and the picture lacks, so
        // a missing anchor cannot pass as a point at zero.
        EXPECT_GE(Distance(anchors.at(one), anchors.at(other)), width) << one << " and " << other;
      }
    }
  }
}

TEST_P(LocationContentTest, GiftsHoldOnlyWhatTheirViewsCanShow) {
  std::vector<Ref<profile::Rewards>> packs = location->GetRewards();
  // The final pack takes the id just after the ordinary gifts: with three gifts these are 0, 1 and
  // 2, and the final one is 3. If two places shared one pack, both would get the same id, and one
  // of them would differ from its index.
  packs.push_back(location->GetFinalRewards());
  for (size_t i = 0; i < packs.size(); ++i) {
    EXPECT_EQ(location->GetRewardsId(packs[i]), static_cast<int>(i)) << "each pack is an asset of its own";
    EXPECT_FALSE(packs[i]->rewards.empty());
    for (const Ref<profile::RewardSettings>& entry : packs[i]->rewards) {
      // Rewards come in two kinds. A simple one is an amount, limited here to crystals and energy.
      // Any other entry must name an item.
      if (const auto simple = entry.As<profile::RewardsSimpleSettings>()) {
        EXPECT_THAT(simple->GetTypeReward(), AnyOf(profile::TypeReward::Crystals, profile::TypeReward::Energy));
        EXPECT_GT(simple->GetCount(), 0);
      } else {
        EXPECT_TRUE(entry.As<profile::RewardItemSettings>()->GetItemSettings());
        EXPECT_EQ(entry->GetCount(), 1) << "an entry gives one item, whatever it says";
      }
    }
  }
}

TEST_P(LocationContentTest, ItHasAGreetingABookAndAnIcon) {
  EXPECT_TRUE(location->PersonsDialogAfterTransition());
  EXPECT_THAT(Assets::ListTemplates("Dialogs/ViewLocations"),
              Contains(fmt::format("Dialogs/ViewLocations/Location_{:02}", id)));

  const auto book =
      Assets::Load<LocationBookSettings>(fmt::format("Data/LocationBooks/LocationBookSettings_{:02}", id));
  ASSERT_TRUE(book);
  for (const LocationBookChapterData& chapter : book->GetChapters()) {
    // A chapter has to open at a level that the player reaches inside this location. With 12
    // objects, location 3 covers the levels 300 to 312, and 312 means that everything is built.
    EXPECT_GE(chapter.availableAfterUserLevel, 100 * id);
    EXPECT_LE(chapter.availableAfterUserLevel, 100 * id + static_cast<int>(objects.size()));
  }
}

// The end of the range is not included, hence the + 1. The name generator puts the location's id
// into the test's name.
INSTANTIATE_TEST_SUITE_P(Castle, LocationContentTest, testing::Range(1, kLastLocation + 1),
                         testing::PrintToStringParamName());

class StoryContentTest : public support::GameTest {
  void SetUp() override { game.LaunchBlank(); }
};

TEST_F(StoryContentTest, NoTwoConversationsShareAFlag) {
  // A special order leaves its name as a flag too, and the castle and the tutorial name theirs by these beginnings.
  std::set<std::string> flags;
  // The special orders go in first, so a conversation that reuses one of their names fails as well
  // as one that reuses another conversation's.
  for (const auto& special : orders::TasksSettings::Instance().GetSpecialTaskSettings()) {
    flags.insert(special->GetTaskName());
  }
  for (const Ref<LocationSettings>& location : Assets::LoadAll<LocationSettings>("Locations")) {
    for (const std::string& name : RememberedConversations(*location)) {
      // The set lives across all locations, so a name repeated in a later location is caught too.
      // The insertion reports false when the name was already there.
      EXPECT_TRUE(flags.insert(name).second) << name;
      EXPECT_FALSE(name.starts_with("location_") || name.starts_with("tutorial_step_")) << name;
    }
  }
}

TEST_F(StoryContentTest, TheFirstLocationSetsTheFlagsThatTheTutorialWaitsFor) {
  const Ref<LocationSettings> gate = LocationsController::GetLocationSettings(1);
  EXPECT_EQ(gate->PersonsDialogAfterTransition()->GetName(), "personobjectcontent_1_1");
  EXPECT_THAT(RememberedConversations(*gate), Contains("another_person_1"));
  EXPECT_GE(gate->GetRewards().size(), 2u) << "the second gift asks for a rating";

  const LocationObjectsSettings order = gate->GetLocationObjectSettingsSortingByGroup();
  // The person must be among the first three objects in building order. If the search finds
  // nothing it gives the end of the list, whose index is well above 3 in this location, so a
  // missing person fails too.
  EXPECT_LT(std::ranges::find(order, gate->GetPersonObjectSettings("personobject_2")) - order.begin(), 3);
}

}  // namespace
}  // namespace game::castle
