#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::side_events {

class StickerItem;

// Placeholder: answers as when nothing is running.
class StickersDialog : public ui::Dialog {
 public:
  void UpdateFocusToGroup(bool /*smoothly*/, bool /*checkInViewport*/, Action onComplete) { onComplete(); }
  Ref<StickerItem> GetFirstAvailableToTakeStickers() const { return nullptr; }
};

}  // namespace game::side_events
