#pragma once

#include "game/castle/interface/event_buttons/side_view.h"

namespace game::ui {
class Counter;
}

namespace game::castle {

class TreasuryButton;

// Holds the button of the running merge activity's treasury.
class TreasuryContainer : public SideContainer {
 public:
  void Init() { CreateTreasuryButton(); }
  Ref<castle::TreasuryButton> TreasuryButton() const { return _treasuryButton; }
  // The treasury belongs to the board screen, and opens once the carousel has arrived there.
  void OnClickTreasuryButton();

 private:
  void CreateTreasuryButton();

  Ref<castle::TreasuryButton> _treasuryButton;
};

// Leads to the treasury, and counts the rewards that wait in it.
class TreasuryButton : public SideButton {
 public:
  static void Describe(Fields<TreasuryButton>& fields);

  void Init(Ref<TreasuryContainer> container);
  void UpdateCountAvailableRewards(bool smoothly);

  void OnClick() override { _treasuryContainer->OnClickTreasuryButton(); }
  void UpdateTimeText() override;

 private:
  void Tick() override;

  Ref<ui::Counter> _counter;
  Ref<TreasuryContainer> _treasuryContainer;
};

}  // namespace game::castle
