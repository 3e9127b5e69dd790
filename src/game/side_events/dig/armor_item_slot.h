#pragma once

#include "engine/animation/tween.h"
#include "game/side_events/dig/armor_item_data.h"

namespace game::side_events {

class ArmorItem;
class ArmorSlotProgress;

// The place above the board for one piece, or one set of them. It shows the outline of what is sought, counts a set,
// and gets a tick when all is found.
class ArmorItemSlot : public Component {
 public:
  static void Describe(Fields<ArmorItemSlot>& fields);

  // At least one piece.
  void Init(ArmorItems needItems);
  const std::string& GetPathToSlot() const { return _needItems.front()->pathToSlot; }
  // Flies an uncovered piece in.
  void SetItem(Ref<ArmorItem> item, Action onArrive);
  void TryUpdateCounter(bool smoothly);

 private:
  void TryShowFoundItem();
  void ShowProgress(int found, int needed);
  void ShowChecker(bool smoothly);

  float _needScaleForItem = 1;
  Ref<SceneObject> _dummy;

  ArmorItems _needItems;
  Ref<ArmorSlotProgress> _slotProgress;
  Ref<SceneObject> _checker;
  Tween _checkerScaleLtd;
};

}  // namespace game::side_events
