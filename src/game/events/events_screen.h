#pragma once

#include "game/shell/screens/application_screen.h"

namespace game::events {

// Placeholder: answers as when nothing is running.
class EventsScreen : public shell::ApplicationScreen {
 public:
  bool IsAvailable() const override { return false; }
  Ref<Component> CurrentEvent() const { return nullptr; }
};

}  // namespace game::events
