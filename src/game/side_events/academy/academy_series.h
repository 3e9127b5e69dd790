#pragma once

#include "game/orders/data/configuration_task_settings.h"
#include "game/orders/data/task_data.h"

namespace game::side_events {

// How the academy's orders are chosen from a pool of items.
namespace AcademySeries {

// Up to fifteen orders, every fifth of them harder, spread over as many chains as possible. What cannot be made is
// reported and left out.
orders::TaskList Generate(int locationId, const board::ItemSettingsList& pool);
orders::TaskList Generate(const orders::ConfigurationTaskSettings& configuration, const board::ItemSettingsList& pool);

}  // namespace AcademySeries

}  // namespace game::side_events
