#pragma once

#include "game/prelude.h"

namespace engine {
class ScrollView;
}

namespace game::ui {

class ProgressPoint;

// A dot for each page of a scroll view, with that of the nearest page filled. A single page has none.
class ScrollRectProgress : public Component {
 public:
  static void Describe(Fields<ScrollRectProgress>& fields);

 private:
  void Tick() override;
  void MatchPointsToPages();

  Ref<ScrollView> _scrollRect;
  Ref<ProgressPoint> _progressPointPrefab;

  std::vector<Ref<ProgressPoint>> _points;
};

}  // namespace game::ui
