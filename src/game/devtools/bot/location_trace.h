#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game::ui {
class Dialog;
}

namespace game::devtools {

// Logs the state of the castle and the life of the dialogs between two locations, so that a run that gets stuck there
// can be understood from its log.
class LocationTrace {
 public:
  // Both once a frame. The second writes only what has changed, and not too often.
  void TraceTransitionDialogs();
  void UpdateLocationDiagnostics(double testTime);

 private:
  std::vector<Ref<ui::Dialog>> _tracedTransitionDialogs;
  double _nextLocationDiagnosticsTime = 0;
  std::string _lastLocationDiagnostics;
};

}  // namespace game::devtools
