#pragma once

#include "game/castle/interface/hud_panel.h"

namespace game::ui {
class GameItem;
}

namespace game::castle {

// The star counter. Earned stars land on it, and those that pay for a build take off from it.
class StarPanel : public CurrencyPanel {
 public:
  static void Describe(Fields<StarPanel>& fields);

  void Init();
  Ref<SceneObject> StarDummy() const { return _starDummy; }
  void UpdateCountStar(bool smoothly);
  void PlayBlink();

  // Shows a payment of `count` stars flying to the origin of `parent`; the caller takes them from the profile. Gives
  // the seconds that the flight needs.
  float StartFlyStar(Ref<SceneObject> parent, int count, Action onComplete);

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

 private:
  void FlyStar(Ref<SceneObject> parent, float delay, Action onArrival);

  Ref<ui::GameItem> _starItem;
  Ref<SceneObject> _starDummy;
};

}  // namespace game::castle
