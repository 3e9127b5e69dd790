#pragma once

#include "game/castle/interface/event_buttons/side_view.h"

namespace game::ui {
class BlinkObject;
}

namespace game::castle {

// Opens the balloon adventure.
class BalloonAdventureButton : public SideButton {
 public:
  static void Describe(Fields<BalloonAdventureButton>& fields);

  void Init() { InitButton(); }
  void OpenAdsRewardDialog();
  // Shows the player where the adventure's dialog has gone.
  void PlayBlink(float delay);

  void OnClick() override { OpenAdsRewardDialog(); }
  void UpdateTimeText() override;

 private:
  Ref<ui::BlinkObject> _blinkObject;
};

}  // namespace game::castle
