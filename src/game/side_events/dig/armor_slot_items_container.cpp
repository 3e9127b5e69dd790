/*
 * Builds one slot for each distinct pathToSlot among the activity's pieces and passes counter
 * updates on to them. GetItemSlot serves both Init, to spot a set that already has its slot, and
 * callers looking for a piece's slot.
 */
#include "game/side_events/dig/armor_slot_items_container.h"

#include "engine/core/class_registry.h"
#include "engine/ui/layout/layout.h"
#include "game/side_events/dig/armor_activity.h"
#include "game/side_events/dig/armor_item_slot.h"

namespace game::side_events {

REGISTER_CLASS(ArmorSlotItemsContainer);

void ArmorSlotItemsContainer::Init(const ArmorActivity& activity) {
  for (const auto& piece : activity.GetArmorItems()) {
    if (GetItemSlot(*piece)) continue;
    const auto slot = Assets::Instantiate<ArmorItemSlot>(piece->pathToSlot, Node());
    // A slot that could not be created is skipped, and GetItemSlot then gives null for its pieces.
    if (!slot) continue;
    slot->Init(activity.GetArmorItemsByPathToSlot(piece->pathToSlot));
    _itemSlots.push_back(slot);
  }
  Layout::RebuildNow(Node());
}

Ref<ArmorItemSlot> ArmorSlotItemsContainer::GetItemSlot(const ArmorItemData& piece) const {
  for (const Ref<ArmorItemSlot>& slot : _itemSlots) {
    if (slot->GetPathToSlot() == piece.pathToSlot) return slot;
  }
  return nullptr;
}

void ArmorSlotItemsContainer::TryUpdateCounter(bool smoothly) {
  for (const Ref<ArmorItemSlot>& slot : _itemSlots) slot->TryUpdateCounter(smoothly);
}

}  // namespace game::side_events
