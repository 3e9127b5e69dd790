#pragma once

#include "game/ui/dialogs/dialog.h"

namespace engine {
class Text;
}

namespace game::events {

// Celebrates a completed level. A tap anywhere closes it.
class BattlePassLevelUpDialog : public ui::Dialog {
 public:
  static void Describe(Fields<BattlePassLevelUpDialog>& fields);

  using Dialog::Init;
  void Init(int chainId);
  bool ClickHandler() override;

 private:
  Ref<Text> _numberChainText;
};

}  // namespace game::events
