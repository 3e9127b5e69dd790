/*
 * Watches the moving parts of the castle's pictures over many frames and checks how far they
 * stray. Each test starts the game at a level whose hundreds give the location, sets the flag that
 * marks the building as built, finds the parts by name and records extremes while stepping. Upper
 * and lower bounds show that a motion stays within its limits, and a minimum spread shows that
 * there is motion at all, since a frozen part would satisfy the bounds. Tests that need several
 * locations launch a fresh harness for each.
 */
#include <fmt/format.h>
#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "game/castle/locations/location.h"
#include "game/castle/locations/locations_controller.h"
#include "game/profile/user.h"
#include "game/shell/decorations/candle_flicker.h"
#include "game/support/game_test.h"

namespace game::castle {
namespace {

// What moves by itself in the pictures of the locations, seen through the running castle.
class LocationSceneryTest : public support::GameTest {
 protected:
  // The part is looked up inside its building, so a part of the same name elsewhere in the picture
  // cannot be taken by mistake.
  Ref<SceneObject> Part(std::string_view building, std::string_view part) const {
    return Locations().CurrentLocation()->Node().FindDescendant(building)->FindDescendant(part);
  }
};

TEST_F(LocationSceneryTest, ACandleFlickersAboveItsWaxWhichStaysStill) {
  Start({.level = 600, .flags = {"location_6_secret_door"}});
  const Ref<SceneObject> flame = Part("secret_door", "Flame");
  const Ref<SceneObject> wax = Part("secret_door", "Candle");
  ASSERT_TRUE(flame->Get<shell::CandleFlicker>());
  // The extremes start at the opposite ends of the alpha range, so the first reading replaces
  // both.
  float dimmest = 1;
  float brightest = 0;
  for (int i = 0; i < 120; ++i) {
    game.Step();
    const float alpha = flame->Get<CanvasGroup>()->Alpha();
    dimmest = std::min(dimmest, alpha);
    brightest = std::max(brightest, alpha);
    // The small extra allows for float rounding. The flame's scale may move by 8 percent either
    // way, from 0.92 to 1.08, and by the same amount on both axes, so that its shape is kept.
    ASSERT_GE(alpha, 0.55f - 1e-4f);
    ASSERT_NEAR(flame->LocalScale().x, 1, 0.08f + 1e-4f);
    ASSERT_EQ(flame->LocalScale().x, flame->LocalScale().y);
  }
  EXPECT_GT(brightest - dimmest, 0.1f);
  EXPECT_EQ(wax->LocalScale(), kOne);
  // Without a group of its own there is no alpha on the wax for a flicker to change.
  EXPECT_FALSE(wax->Get<CanvasGroup>());
}

// Flames, and the light that fires and lamps give, waver at random but never go out.
TEST_F(LocationSceneryTest, FiresAndTheirLightFlickerWithoutGoingDim) {
  struct Flame {
    int level;
    const char* building;
    const char* part;
    // The lowest alpha allowed for the part: 0.7 for the flames in the table and 0.6 for the light
    // they give.
    float dimmest;
  };
  for (const Flame& flame : {Flame{200, "hearth", "Fire", 0.7f}, Flame{200, "hearth", "Glow", 0.6f},
                             Flame{500, "furnace", "Fire", 0.7f}, Flame{500, "furnace", "Light", 0.6f},
                             Flame{800, "campfire", "Fire", 0.7f}, Flame{1500, "fireplace", "Fire", 0.7f},
                             Flame{100, "lanterns", "Glow", 0.6f}, Flame{1300, "miners_lamps", "Light", 0.6f}}) {
    // The level and flags are set before the launch, so each row needs a game of its own.
    support::Harness fresh;
    // Level 1300 gives location 13, and the flag becomes "location_13_miners_lamps".
    const int location = flame.level / 100;
    support::Prepare(fresh, {.level = flame.level, .flags = {fmt::format("location_{}_{}", location, flame.building)}});
    fresh.Launch();
    const Ref<CanvasGroup> light = Locations()
                                       .CurrentLocation()
                                       ->Node()
                                       .FindDescendant(flame.building)
                                       ->FindDescendant(flame.part)
                                       ->Get<CanvasGroup>();
    float least = 1;
    float most = 0;
    for (int i = 0; i < 60; ++i) {
      fresh.Step();
      least = std::min(least, light->Alpha());
      most = std::max(most, light->Alpha());
    }
    EXPECT_GT(most - least, 0.05f) << flame.building << "/" << flame.part;
    EXPECT_GE(least, flame.dimmest - 1e-4f) << flame.building << "/" << flame.part;
  }
}

TEST_F(LocationSceneryTest, WheelsAndClockHandsTurnClockwiseAtTheirOwnPace) {
  Start({.level = 700, .flags = {"location_7_water_wheel"}});
  const Ref<SceneObject> wheel = Part("water_wheel", "Wheel");
  const float before = wheel->LocalAngle();
  game.Wait(2);
  // Angles grow counterclockwise, so a clockwise turn is the old angle minus the new one. Adding
  // 360 before the remainder handles the wrap: from 5 to 347 degrees gives 5 - 347 + 360 = 18.
  // That is the turn expected in two seconds, 9 degrees a second.
  EXPECT_NEAR(std::fmod(before - wheel->LocalAngle() + 360, 360.f), 18, 0.5f);
}

TEST_F(LocationSceneryTest, TheBalloonsMooringRopeStaysTiedToTheBasketAsItBobs) {
  Start({.level = 1600, .flags = {"location_16_queens_balloon"}});
  const Ref<SceneObject> rope = Part("queens_balloon", "Picture");
  const Ref<SceneObject> tether = Part("queens_balloon", "Tether");
  // The end of the rope that must not move. The other end has to follow the basket, so the picture
  // can only turn and stretch about this point.
  const Vec2 tied = rope->WorldPosition();
  float shortest = 1e9f;
  float longest = 0;
  for (int i = 0; i < 150; ++i) {
    game.Step();
    // The far end of the rope along its own x axis, turned into world coordinates with the current
    // angle and scale. It has to meet the tether in each frame, not only on average.
    ASSERT_LT(Distance(rope->ToWorld({rope->Size().x, 0}), tether->WorldPosition()), 0.5f);
    ASSERT_EQ(rope->WorldPosition(), tied);
    shortest = std::min(shortest, rope->LocalScale().x);
    longest = std::max(longest, rope->LocalScale().x);
  }
  EXPECT_GT(longest - shortest, 0.01f) << "the basket bobs, so the rope stretches";
}

// Their light lies behind the swaying chandelier, so it is no part of it, and follows it from outside.
TEST_F(LocationSceneryTest, TheCandlesLightFlickersBehindTheChandelierAndSwaysWithIt) {
  for (const auto& [level, flag, building, ring] :
       {std::tuple{600, "location_6_chandelier", "chandelier", "Ring"},
        std::tuple{1500, "location_15_candle_wheel", "candle_wheel", "Wheel"}}) {
    support::Harness fresh;
    support::Prepare(fresh, {.level = level, .flags = {flag}});
    fresh.Launch();
    const Ref<SceneObject> chandelier = Locations().CurrentLocation()->Node().FindDescendant(building);
    const Ref<SceneObject> light = chandelier->FindDescendant("Light");
    const Ref<SceneObject> point = chandelier->FindDescendant("LightPoint");
    // Siblings are drawn in the order of their indices, so the lower index puts the light behind
    // the ring.
    EXPECT_LT(light->SiblingIndex(), chandelier->FindDescendant(ring)->SiblingIndex()) << building;
    float left = point->WorldPosition().x;
    float right = left;
    float dimmest = 1;
    for (int i = 0; i < 120; ++i) {
      fresh.Step();
      // The point hangs on the chandelier and moves with it, and the light has to be there in the
      // same frame. A light that lagged by a frame would drift away from it as it sways.
      ASSERT_LT(Distance(light->WorldPosition(), point->WorldPosition()), 0.01f) << building;
      left = std::min(left, point->WorldPosition().x);
      right = std::max(right, point->WorldPosition().x);
      dimmest = std::min(dimmest, light->Get<CanvasGroup>()->Alpha());
    }
    // If nothing swayed, the light would stay on the point without following anything.
    EXPECT_GT(right - left, 1) << building << " sways";
    EXPECT_LT(dimmest, 0.9f) << building;
  }
}

TEST_F(LocationSceneryTest, TheQueensBalloonShowsInTheSkyOnceLeilaHasSpottedIt) {
  Start({.level = 1407});
  // Looked up anew at each call, because the relaunch below builds another picture and the old
  // node is gone with the first.
  const auto balloon = [] { return Locations().CurrentLocation()->Node().FindDescendant("FarBalloon"); };
  EXPECT_FALSE(balloon()->IsActive());
  // The castle is already on the screen. The balloon must appear as soon as the flag is set, with
  // no frame stepped and no reload.
  Player().SetFlag("story_14_telescope", "shown");
  EXPECT_TRUE(balloon()->IsActive());

  game.Quit();
  game.Launch();
  EXPECT_TRUE(balloon()->IsActive()) << "the sighting is remembered";
}

}  // namespace
}  // namespace game::castle
