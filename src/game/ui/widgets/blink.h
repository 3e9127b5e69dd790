#pragma once

#include "game/prelude.h"
#include "game/ui/sorted_view.h"

namespace engine {
class Animator;
}

namespace game::ui {

// A flash of light, played on request.
class Blink : public SortedView {
 public:
  static void Describe(Fields<Blink>& fields);

  void Play();

 private:
  Ref<Animator> _animator;
};

}  // namespace game::ui
