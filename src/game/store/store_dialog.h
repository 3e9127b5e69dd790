#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::store {

// Placeholder: answers as when nothing is running.
class StoreDialog : public ui::Dialog {
 public:
  void FocusOnFirstLimitedOffer() {}
  void FocusOnOffer(const std::string& /*nameOffer*/) {}
  void FocusToCrystalsContainer() {}
  bool LockFocusOnLastOpenOffer = false;
};

}  // namespace game::store
