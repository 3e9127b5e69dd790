#pragma once

#include "game/prelude.h"

namespace game::ui {

// One of the dots under a list of pages.
class ProgressPoint : public Component {
 public:
  static void Describe(Fields<ProgressPoint>& fields);

  void EnableFilled() { _filled->SetActive(true); }
  void DisableFilled() { _filled->SetActive(false); }

 private:
  Ref<SceneObject> _filled;
};

}  // namespace game::ui
