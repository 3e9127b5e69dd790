#pragma once

#include "game/ui/interactable.h"

namespace game::side_events {

// Placeholder: answers as when nothing is running.
class StickerItem : public ui::Interactable {
 public:
  Ref<engine::Button> Button() const { return nullptr; }
};

}  // namespace game::side_events
