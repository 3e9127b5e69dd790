#pragma once

#include "game/events/battle_pass/dialogs/battle_pass_dialog.h"

namespace game::events {

// Sells the golden pass while the season runs. The purchase itself hands it to the pass.
class BattlePasGoldenPassDialog : public BattlePassDialog {
 public:
  static void Describe(Fields<BattlePasGoldenPassDialog>& fields);

  using Dialog::Init;
  void Init(Ref<BattlePass> battlePass);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void OnShownComplete() override;
  void WhenHiding() override;

  Ref<ui::AnimatedButton> _buyButton;
  Ref<ui::AnimatedButton> _continueButton;
};

}  // namespace game::events
