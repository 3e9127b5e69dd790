/*
 * Tests the rules for gifts, progress and opening groups on small locations made up for the
 * purpose. Make writes the buildings and the location as JSON assets and loads them through the
 * ordinary loader, so the settings are read the same way as the real ones. Build only sets the
 * profile flag of a building, and the location's answers have to follow from that. Each made
 * location has its own folder and id, which keeps the flags of one from counting as builds in
 * another.
 */
#include "game/castle/locations/location_settings.h"

#include <fmt/format.h>

#include "game/profile/rewards/rewards.h"
#include "game/profile/user.h"
#include "game/support/game_test.h"

namespace game::castle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocationSettingsTest : public support::GameTest {
 protected:
  void SetUp() override { Start(); }

  // A location with the buildings "Hut0", "Hut1"...; the groups list their numbers.
  Ref<LocationSettings> Make(int countObjects, int countGifts, const std::vector<std::vector<int>>& groups = {}) {
    const std::string folder = fmt::format("Test{}", ++_id);
    // The path comes with its quotation marks, ready to be joined into a JSON list.
    const auto pathOf = [&](int number) { return fmt::format(R"("{}/Hut{}")", folder, number); };
    std::vector<std::string> objects;
    for (int i = 0; i < countObjects; ++i) {
      Assets::AddFile(
          fmt::format("{}/Hut{}.json", folder, i),
          fmt::format(R"({{"$type": "BuildObjectSettings", "parentLocationSettings": "{}/Place"}})", folder));
      objects.push_back(pathOf(i));
    }
    std::vector<std::string> records;
    for (const std::vector<int>& group : groups) {
      std::vector<std::string> paths;
      for (const int number : group) paths.push_back(pathOf(number));
      records.push_back(fmt::format(R"({{"_locationObjectData": [{}]}})", fmt::join(paths, ",")));
    }
    // The gifts are empty packs, since only their number and order matter here.
    const std::vector<std::string> gifts(static_cast<size_t>(countGifts), R"({"rewards": []})");
    // The location goes in last and is loaded only after that, when the files it refers to are all
    // there.
    Assets::AddFile(folder + "/Place.json",
                    fmt::format(R"({{"$type": "LocationSettings", "_id": {}, "_buildObjectSettings": [{}],
                                    "_rewards": [{}], "_finalRewards": {{"rewards": []}},
                                    "_locationObjectsGroupSettings": [{}]}})",
                                _id, fmt::join(objects, ","), fmt::join(gifts, ","), fmt::join(records, ",")));
    return Assets::Load<LocationSettings>(folder + "/Place");
  }

  static void Build(Ref<LocationObjectSettings> object) { Player().SetFlag(object->GetFlagAfterBuild()); }

  // The builds, counted from 1, that earn a gift.
  std::vector<int> GiftBuilds(int countObjects, int countGifts) {
    const Ref<LocationSettings> location = Make(countObjects, countGifts);
    std::vector<int> builds;
    int count = 0;
    for (const Ref<LocationObjectSettings>& object : location->GetLocationObjectsSettings()) {
      Build(object);
      // resize fills only the newly added places with the current build number. With 12 objects
      // and 3 gifts the earned count goes from 0 to 1 at the third build, which adds a 3. Builds
      // that earn nothing leave the list as it is.
      builds.resize(static_cast<size_t>(location->GetCountEarnedRewards()), ++count);
    }
    EXPECT_EQ(location->GetProgress(), 1.f) << countObjects << " objects";
    return builds;
  }

 private:
  int _id = 50;
};

TEST_F(LocationSettingsTest, GiftsFallDueByTheRoundedShareAndAFinishedLocationIsWhole) {
  EXPECT_THAT(GiftBuilds(12, 3), ElementsAre(3, 6, 9));
  EXPECT_THAT(GiftBuilds(4, 3), ElementsAre(1, 2, 3));
  // Even thirds would give 3 and 6, but rounding puts each gift one build later.
  EXPECT_THAT(GiftBuilds(9, 2), ElementsAre(4, 7));
  EXPECT_THAT(GiftBuilds(18, 0), ElementsAre());
}

TEST_F(LocationSettingsTest, ALocationWithoutObjectsIsBuiltWithoutProgress) {
  const Ref<LocationSettings> empty = Make(0, 2);
  // With nothing left to build the location counts as built, yet its progress is 0 and neither of
  // the two gifts is earned.
  EXPECT_TRUE(empty->CheckAllLocationObjectsBuilt());
  EXPECT_EQ(empty->GetProgress(), 0);
  EXPECT_EQ(empty->GetCountEarnedRewards(), 0);
}

TEST_F(LocationSettingsTest, AGroupOpensWhenTheOneJustBeforeIsBuilt) {
  const Ref<LocationSettings> location = Make(4, 0, {{0, 1}, {2}, {3, 0}});
  const LocationObjectsSettings huts = location->GetLocationObjectsSettings();
  const auto open = [&] {
    std::string numbers;
    // Cuts "Hut" off the name, so the open huts read as a string of their numbers.
    for (const auto& hut : huts) numbers += location->IsObjectAvailableToBuilt(hut) ? hut->GetName().substr(3) : "";
    return numbers;
  };

  EXPECT_EQ(open(), "01");
  Build(huts[0]);
  // A hut that is built already still counts as available: the answer depends on its group, and
  // the second group waits for hut 1.
  EXPECT_EQ(open(), "01");
  Build(huts[1]);
  EXPECT_EQ(open(), "012");
  // The location forgets the builds of huts 0 and 1. Hut 2 alone then opens the third group,
  // although the first is unfinished again, and hut 2's own group is closed. Hut 0 is in the first
  // group as well as the third.
  location->ClearObjects();
  Build(huts[2]);
  EXPECT_EQ(open(), "013");
}

TEST_F(LocationSettingsTest, MistakesAreReportedAndGiveNothing) {
  const Ref<LocationSettings> location = Make(1, 3);
  // The name is found whatever its case, and the flag is written in lower case with the location's
  // id.
  const Ref<BuildObjectSettings> hut = location->GetBuildObjectSettings("HUT0");
  EXPECT_EQ(hut->GetFlagAfterBuild(), "location_51_hut0");
  EXPECT_EQ(location->GetRewardsId(location->GetFinalRewards()), 3);

  // Each of the next three calls makes one mistake: a building asked for as a person, a hut in no
  // group, and a pack that belongs to another location. Each reports one error, in this order.
  EXPECT_FALSE(location->GetPersonObjectSettings("hut0"));
  EXPECT_FALSE(location->IsObjectAvailableToBuilt(hut));
  EXPECT_EQ(location->GetRewardsId(Make(0, 0)->GetFinalRewards()), -1);
  EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Локация 51 (Place): не найдены настройки персонажа «hut0»"),
                                             HasSubstr("не включён в группу"), HasSubstr("награда не указана")));
}

}  // namespace
}  // namespace game::castle
