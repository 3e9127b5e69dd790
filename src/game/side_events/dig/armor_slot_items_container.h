#pragma once

#include "game/side_events/dig/armor_item_data.h"

namespace game::side_events {

class ArmorActivity;
class ArmorItemSlot;

// The row above the board, with a slot for each set of pieces that the board hides.
class ArmorSlotItemsContainer : public Component {
 public:
  void Init(const ArmorActivity& activity);
  Ref<ArmorItemSlot> GetItemSlot(const ArmorItemData& piece) const;
  void TryUpdateCounter(bool smoothly);

 private:
  std::vector<Ref<ArmorItemSlot>> _itemSlots;
};

}  // namespace game::side_events
