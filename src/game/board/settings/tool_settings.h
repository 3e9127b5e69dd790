#pragma once

#include "game/board/settings/item_settings.h"

namespace game::board {

// What the items that are dropped on other items have in common.
class ToolSettings : public ItemSettings {
 public:
  static void Describe(Fields<ToolSettings>& fields);

  int GetCountStar() const override { return _countStar; }
  // A format with one placeholder: the highest level that the tool works on, or the filler's energy.
  int GetDescriptionTextId() const { return _descriptionTextId; }

 private:
  int _descriptionTextId = 0;
  int _countStar = 0;
};

// Cuts an item into lower ones.
class ScissorsSettings : public ToolSettings {};

// Copies an item.
class DuplicatorSettings : public ToolSettings {};

// Charges a generator.
class FillerSettings : public ToolSettings {
 public:
  static void Describe(Fields<FillerSettings>& fields);

  int GetCountEnergy() const { return _countEnergy; }

 private:
  int _countEnergy = 0;
};

}  // namespace game::board
