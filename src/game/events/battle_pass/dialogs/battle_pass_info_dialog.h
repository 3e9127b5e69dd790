#pragma once

#include "game/events/battle_pass/dialogs/battle_pass_dialog.h"

namespace game::ui {
class ActivityTimer;
}

namespace game::events {

// Announces a season. The first time, closing it draws the eye to the new button on the strip.
class BattlePassInfoDialog : public BattlePassDialog {
 public:
  static void Describe(Fields<BattlePassInfoDialog>& fields);

  using Dialog::Init;
  void Init(Ref<BattlePass> battlePass);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Tick() override;
  void WhenHiding() override;

  Ref<ui::AnimatedButton> _continueButton;
  Ref<ui::ActivityTimer> _activityTimer;
  bool _needBlinkIcon = false;
};

}  // namespace game::events
