#pragma once

#include "engine/animation/tween.h"
#include "game/ui/sorted_view.h"

namespace game::orders {

// The view of one thing that an order pays.
class RewardItem : public ui::SortedView {
 public:
  // Marks the extras that a running merge activity adds to every order.
  static constexpr std::string_view kMergeActivitiesNote = "mergeActivities";

  const std::string& GetNote() const { return _note; }
  void SetNote(std::string_view note) { _note = note; }

  // Grants the reward, as soon as the order is handed in.
  virtual void ApplyRewards() {}
  // Flies it to where it has gone. The flight outlives this view.
  virtual void PlayTakeAnimation(float time) = 0;

  void Show(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void Hide(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

 private:
  std::string _note;
  Tween _scaleLtd;
};

}  // namespace game::orders
