#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::board {

// How many generator parts the player has been given by each point of the game.
class GameFieldValidationSettings : public Settings {
 public:
  struct ItemData {
    static void Describe(Fields<ItemData>& fields);

    // In lower case.
    std::string GetGroupName() const;
    int GetCountParts() const { return countParts; }

    std::string groupName;
    // In parts of the first level.
    int countParts = 0;
  };

  struct PointData {
    static void Describe(Fields<PointData>& fields);

    int GetUserLevel() const { return userLevel; }
    const std::vector<ItemData>& GetItems() const { return items; }

    int userLevel = 0;
    std::vector<ItemData> items;
  };

  static void Describe(Fields<GameFieldValidationSettings>& fields);

  const std::vector<PointData>& GetPoints() const { return _points; }
  // The last point that the level has reached.
  std::optional<PointData> GetPointByUserLevel(int userLevel) const;

 private:
  std::vector<PointData> _points;
};

}  // namespace game::board
