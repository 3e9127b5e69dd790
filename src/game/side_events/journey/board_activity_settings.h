#pragma once

#include "game/profile/rewards/reward_settings.h"
#include "game/side_events/journey/board_records.h"

namespace game::events {
class EventOfferSettings;
}

namespace game::side_events {

struct BoardPrizeSettings {
  static void Describe(Fields<BoardPrizeSettings>& fields);

  BoardCell CreateSnapshot(int index) const;

  Ref<profile::RewardSettings> reward;
};

struct BoardChestSettings {
  static void Describe(Fields<BoardChestSettings>& fields);

  BoardChest CreateSnapshot(int index) const;

  int needCountKeys = 0;
  std::vector<Ref<profile::RewardsSimpleSettings>> simple;
  std::vector<Ref<profile::RewardItemSettings>> custom;
};

// The moves that an order of one difficulty earns.
struct BoardTaskMoves {
  static void Describe(Fields<BoardTaskMoves>& fields);

  int difficulty = 0;
  int count = 0;
};

// What a journey is made from, and the maker of its boards. On a board no two cells of a kind are neighbours, not even
// across the end of the loop.
class BoardActivitySettings : public Settings {
 public:
  // Gives a number from 0 to 1.
  using RandomValue = FunctionView<double()>;

  static void Describe(Fields<BoardActivitySettings>& fields);

  std::vector<Vec2> GetRoute() const { return route; }
  int GetCountMovesByDifficultyTask(int difficulty) const;

  // The problems found; each of `difficulties` must earn moves.
  std::vector<std::string> Validate(const std::vector<int>& difficulties = {}) const;
  // The start cell comes first. Throws when the settings are invalid or allow no board.
  std::vector<BoardCell> GenerateBoard(RandomValue random) const;

  static bool SamePrize(const BoardCell& a, const BoardCell& b);
  static int RandomIndex(RandomValue random, int count);

  int countKeys = 0;
  std::vector<Vec2> route{{16, -500}, {150, -388}, {276, -288}, {404, -190},  {260, -86},   {124, 8},
                          {236, 90},  {104, 146},  {224, 232},  {328, 310},   {216, 380},   {96, 452},
                          {-12, 516}, {-120, 466}, {-222, 392}, {-334, 316},  {-224, 240},  {-114, 154},
                          {-254, 80}, {-128, 0},   {-266, -90}, {-410, -190}, {-270, -280}, {-134, -380}};
  std::vector<std::shared_ptr<BoardPrizeSettings>> prizes;
  std::vector<std::shared_ptr<BoardChestSettings>> chests;
  std::vector<std::shared_ptr<BoardTaskMoves>> taskMoves;
  Ref<events::EventOfferSettings> offer;
};

}  // namespace game::side_events
