#pragma once

#include "game/prelude.h"
#include "game/ui/sorted_view.h"

namespace engine {
class Animator;
}

namespace game::ui {

// Plays over an empty avatar while a tournament looks for an opponent.
class UserAvatarSearchFx : public SortedView {
 public:
  static void Describe(Fields<UserAvatarSearchFx>& fields);

  // Calls back shortly before the end, so that the opponent appears as the effect clears.
  void PlaySearch(Action onComplete = {});

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

 private:
  Ref<Animator> _animator;
};

}  // namespace game::ui
