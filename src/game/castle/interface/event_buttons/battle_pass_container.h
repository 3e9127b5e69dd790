/*
 * Ties the battle pass buttons to the container that holds them. The container lists its buttons,
 * and a button keeps references to its container and its pass. A click travels from the button
 * back to the container, which decides where it leads.
 */
#pragma once

#include "game/castle/interface/event_buttons/side_view.h"

namespace game::events {
class BattlePass;
}
namespace game::ui {
class Counter;
}

namespace game::castle {

class BattlePassButton;

// Keeps the button of the season's pass.
class BattlePassContainer : public SideContainer {
 public:
  const std::vector<Ref<BattlePassButton>>& BattlePassButtons() const { return _battlePassButtons; }
  void UpdateBattlePassButtons();
  bool CheckContainsBattlePassButton(Ref<events::BattlePass> pass) const;
  // Does not look for an existing button, so call CheckContainsBattlePassButton first to avoid a
  // second one.
  void CreateBattlePassButton(Ref<events::BattlePass> pass);
  void OnClickBattlePassButton(const BattlePassButton& button);

 private:
  std::vector<Ref<BattlePassButton>> _battlePassButtons;
};

// Leads to the events screen, and counts the pass's rewards that wait there.
class BattlePassButton : public SideButton {
 public:
  static void Describe(Fields<BattlePassButton>& fields);

  // Must run before the button can be clicked, since OnClick goes through the container set here.
  void Init(Ref<BattlePassContainer> container, Ref<events::BattlePass> pass);
  Ref<events::BattlePass> BattlePassData() const { return _battlePassData; }
  void UpdateCountAvailableReward(bool smoothly);

  void OnClick() override { _battlePassContainer->OnClickBattlePassButton(*this); }
  void UpdateTimeText() override;

 private:
  Ref<ui::Counter> _counter;
  Ref<BattlePassContainer> _battlePassContainer;
  Ref<events::BattlePass> _battlePassData;
};

}  // namespace game::castle
