#pragma once

#include "game/prelude.h"

namespace game::profile {

NAMED_ENUM(StateGdprConsent, NotRequested, WasRequested, Consent, Refusal);

// The consent that the GDPR calls for. It is asked for until the player has answered, and the answer is final.
class GdprConsent {
 public:
  static StateGdprConsent GetStateGdprConsent();
  static void SetStateGdprConsent(StateGdprConsent state);
  static bool GetGdprConsent() { return GetStateGdprConsent() == StateGdprConsent::Consent; }
  static bool CheckCountryInListGdpr();
  static bool CheckNeedRequest();

  // Whether the dialog is open.
  bool IsAwaiting() const { return _isAwaiting; }
  void RequestIfNeed();
  void CloseGdprDialog() { _isAwaiting = false; }

 private:
  bool _isAwaiting = false;
};

}  // namespace game::profile
