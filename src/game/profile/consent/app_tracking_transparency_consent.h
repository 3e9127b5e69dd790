#pragma once

#include "game/prelude.h"

namespace game::profile {

NAMED_ENUM(StateAppTrackingTransparency, NotRequested, WasRequested);

// The consent to tracking that some phones ask for themselves. This platform has no such prompt, so nothing is ever
// awaited; an answer that arrives all the same also settles the GDPR consent.
class AppTrackingTransparencyConsent {
 public:
  static StateAppTrackingTransparency GetAppTrackingTransparency();
  static void SetAppTrackingTransparency(StateAppTrackingTransparency state);

  bool IsAwaiting() const { return false; }
  bool CheckNeedRequest() const { return false; }
  void RequestIfNeed(bool force);
  void AppTrackingTransparencyResponse(std::string_view value);
};

}  // namespace game::profile
