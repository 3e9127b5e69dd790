#pragma once

#include <string>
#include <vector>

#include "game/orders/data/task_data.h"
#include "game/orders/views/task_item.h"
#include "support/harness.h"

namespace support {

// Items are named as in `PlacedItem`.
struct Order {
  std::string person;
  std::vector<std::string> items;
  std::vector<std::string> rewards;
  // While it is open, no orders are generated.
  bool isBlocking = true;
  game::orders::TypeTask type = game::orders::TypeTask::Default;
};

// Needs a running game.
std::shared_ptr<game::orders::TaskData> TaskOf(const Order& order);
// While the game is closed: makes these the saved orders, and puts every scripted order into the past.
void PrepareOrders(Harness& game, const std::vector<Order>& orders);

// Who asks on the strip, from left to right.
std::vector<std::string> PersonsOnStrip();
// Throws when the person has no order.
engine::Ref<game::orders::TaskItem> OrderOf(const std::string& person);
// Until the orders have come up, and none is being completed or sorted.
void SettleOrders(Harness& game);
// Taps the complete button, and returns while the items are in flight.
void HandIn(Harness& game, const std::string& person);

}  // namespace support
