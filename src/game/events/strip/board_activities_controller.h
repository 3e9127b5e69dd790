#pragma once

#include "game/events/strip/castle_journey_item.h"

namespace game::events::strip {

// The castle journey on the board screen: keeps its strip button while it runs, and opens the dialog that is owed as
// soon as the screen is free.
class BoardActivitiesController : public Object {
 public:
  void Init();
  void OnReadyForInteraction();
  // False when nothing opens now; the wish is kept for as long as the journey runs.
  bool OpenCastleJourneyDialogs(float delay);

  // None while the journey rests.
  Ref<events::CastleJourneyItem> CastleJourneyItem() const { return _item; }

 private:
  void UpdateIcon(bool smoothly);
  bool TryOpenCastleJourneyDialogs(float delay);
  void QueueOpener();
  void OnChangeState();

  Ref<events::CastleJourneyItem> _item;
  bool _pendingOpen = false;
  bool _queued = false;
};

}  // namespace game::events::strip
