/*
 * Declares the button that sells a storage slot, with its price label and the cell it unlocks.
 * `Init` must come before any click, because a purchase uses the stored cell.
 */
#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/interactable.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace game::ui {
class ButtonEventHandler;
}  // namespace game::ui

namespace game::hud::storage {

class Cell;

// Sells the storage's next slot, on which it lies.
class BuyCellButton : public ui::Interactable {
 public:
  static void Describe(Fields<BuyCellButton>& fields);

  void Init(Ref<Cell> cell);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void UpdateCost();
  void BuyExpandStorage();

  void Show(bool smoothly);
  void Hide(bool smoothly, Action onComplete = {});

 private:
  Ref<Button> _button;
  Ref<ui::ButtonEventHandler> _buttonEventHandler;
  Ref<Text> _label;

  Ref<Cell> _cell;
  // Shared by `Show` and `Hide`.
  Tween _showLtd;
  // Set by a successful purchase and not cleared again, so one button sells one slot.
  bool _willBeRemove = false;
};

}  // namespace game::hud::storage
