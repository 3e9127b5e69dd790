#pragma once

#include "game/ui/interactable.h"

namespace game::hud {

// Placeholder: answers as when nothing is running.
class DailyTasksItem : public ui::Interactable {
 public:
  Ref<engine::Button> Button() const { return nullptr; }
};

}  // namespace game::hud
