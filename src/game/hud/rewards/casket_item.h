#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/interactable.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine
namespace game::board {
class Item;
}  // namespace game::board

namespace game::hud {

class CasketDialog;

// One card of the casket dialog. It lies face down until it is opened, and can then be selected.
class CasketItem : public ui::Interactable {
 public:
  static void Describe(Fields<CasketItem>& fields);

  void Init(std::string itemData, Ref<CasketDialog> casketDialog);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  // The item's record, as the casket keeps it.
  const std::string& ItemData() const { return _itemData; }

  // Turns it over.
  void Open(float delay, Action onComplete);
  // As a tap does: the dialog decides what that means for every card.
  void Select();
  bool GetSelected() const { return _isSelected; }
  void SetSelected(bool value);

 private:
  void UpdateSelected(bool smoothly);
  void SetScaleChecker(float scale, bool smoothly, Ease ease);

  Ref<Animator> _animator;
  Ref<Button> _button;
  Ref<SceneObject> _dummyToItem;
  Ref<Image> _selectedImage;
  Ref<Image> _notSelectedImage;
  Ref<SceneObject> _checker;

  Ref<CasketDialog> _casketDialog;
  std::string _itemData;
  bool _isOpen = false;
  bool _isSelected = false;
  Tween _animationLtd;
  Tween _scaleCheckerLtd;
};

}  // namespace game::hud
