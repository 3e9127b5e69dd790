#pragma once

#include "game/prelude.h"
#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class Text;
}  // namespace engine
namespace game::board {
class Casket;
}  // namespace game::board

namespace game::hud {

class CasketItem;

// Opens a casket and turns over a card for each item that it offers. The one that the player takes replaces the casket
// on the board; closing the dialog leaves the casket, with the same offer.
class CasketDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<CasketDialog>& fields);

  using ClosableDialog::Init;
  void Init(Ref<board::Casket> casket);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

  // Selects that card alone, or none if it was the selected one.
  void SelectCasketItem(Ref<CasketItem> target);
  Ref<CasketItem> GetSelectedItem() const;
  void TakeItem();

 private:
  void OnShownComplete() override;

  void OpenCards();
  // The button and the hint take turns in one place.
  void UpdateTakeButton(bool smoothly);
  void ShowDescriptionText(bool smoothly, float delay) { SetDescriptionShown(true, smoothly, delay); }
  void HideDescriptionText(bool smoothly, float delay) { SetDescriptionShown(false, smoothly, delay); }
  void SetDescriptionShown(bool isShown, bool smoothly, float delay);

  Ref<SceneObject> _itemsContainer;
  Ref<ui::AnimatedButton> _takeButton;
  Ref<CasketItem> _casketItemPrefab;
  Ref<Text> _descriptionText;
  Ref<CanvasGroup> _descritionCanvasGroup;
  Ref<Animator> _casketAnimator;

  Ref<board::Casket> _casket;
  std::vector<Ref<CasketItem>> _casketItems;
  Tween _descriptionScaleLtd;
  Tween _descriptionAlphaLtd;
  // Every card has turned over.
  bool _showComplete = false;
};

}  // namespace game::hud
