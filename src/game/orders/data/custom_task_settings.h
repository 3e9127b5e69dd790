#pragma once

#include "game/board/settings/item_settings.h"

namespace game::orders {

// A named set of items, whose completion the profile keeps as a flag. No order is built from it.
class CustomTaskSettings : public Settings {
 public:
  static void Describe(Fields<CustomTaskSettings>& fields);

  // The asset's own, in lower case.
  std::string GetName() const;
  bool IsCompleted() const;

 private:
  board::ItemSettingsList _itemSettings;
};

}  // namespace game::orders
