#pragma once

#include "game/board/settings/item_settings.h"

namespace game::merge {

// A set of items that an order could ask for: at most one from each family of chains.
struct ChainItems {
  // Each is the sum over the items: of their stars, of the longest that one has lain on the board, and of how often
  // they were asked for lately.
  int cost = 0;
  int liveTime = 0;
  int frequencyMeetingsInHistory = 0;
  board::ItemSettingsList items;
};

// How the last two sums are taken for one item. Whoever does not rank sets by them leaves these empty.
struct ChainMeasures {
  Delegate<int(Ref<board::ItemSettings>)> liveTime;
  Delegate<int(Ref<board::ItemSettings>)> frequencyMeetingsInHistory;
};

}  // namespace game::merge
