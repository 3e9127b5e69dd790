#pragma once

#include "game/board/settings/item_settings.h"

namespace game::board {

// A heap of crystals that lies on the board until it is collected.
class CrystalSettings : public ItemSettings {
 public:
  static void Describe(Fields<CrystalSettings>& fields);

  int GetCountCrystals() const { return _countCrystals; }
  shell::Record GetSerializeData() const override;

 private:
  int _countCrystals = 0;
};

// A measure of energy that lies on the board until it is collected.
class EnergySettings : public ItemSettings {
 public:
  static void Describe(Fields<EnergySettings>& fields);

  int GetCountEnergy() const { return _countEnergy; }
  shell::Record GetSerializeData() const override;

 private:
  int _countEnergy = 0;
};

// A cluster of stars that lies on the board until it is collected.
class StarSettings : public ItemSettings {
 public:
  static void Describe(Fields<StarSettings>& fields);

  int GetCountStar() const override { return _countStar; }
  shell::Record GetSerializeData() const override;

 private:
  int _countStar = 0;
};

}  // namespace game::board
