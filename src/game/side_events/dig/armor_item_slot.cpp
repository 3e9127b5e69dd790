/*
 * Shows how much of a piece or a set has been found. `Init` draws the state at once, and later
 * `SetItem` flies a piece in and `TryUpdateCounter` brings the display up to date. The counts are
 * taken afresh from the shared piece data, so the slot keeps no tally that could drift.
 */
#include "game/side_events/dig/armor_item_slot.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/side_events/dig/armor_item.h"
#include "game/side_events/dig/armor_slot_progress.h"
#include "game/ui/animation/transition.h"
#include "game/ui/dialogs/dialog.h"

namespace game::side_events {
namespace {

constexpr int kCheckerOrder = 300;
constexpr float kCheckerTime = 0.2f;

}  // namespace

REGISTER_CLASS(ArmorItemSlot);

void ArmorItemSlot::Describe(Fields<ArmorItemSlot>& fields) {
  fields.Optional("_needScaleForItem", &ArmorItemSlot::_needScaleForItem);
  fields.Required("_dummy", &ArmorItemSlot::_dummy);
}

void ArmorItemSlot::Init(ArmorItems needItems) {
  _needItems = std::move(needItems);
  TryShowFoundItem();
  TryUpdateCounter(false);
}

void ArmorItemSlot::TryShowFoundItem() {
  if (CountFound(_needItems) == 0) return;
  // One picture stands for the whole set, made from the first piece even when another was the one
  // found.
  if (const auto item = ArmorItem::Create(_needItems.front(), _dummy)) item->Node().SetLocalScale(_needScaleForItem);
}

void ArmorItemSlot::SetItem(Ref<ArmorItem> item, Action onArrive) {
  item->FlyTo(_dummy, _needScaleForItem, std::move(onArrive));
}

void ArmorItemSlot::TryUpdateCounter(bool smoothly) {
  const int found = CountFound(_needItems);
  const int needed = static_cast<int>(_needItems.size());
  if (found < needed) {
    // A single piece gets no counter. In a set of 3 with 1 found it reads 1 of 3, and with all
    // found the branch below replaces it with the tick.
    if (needed > 1) ShowProgress(found, needed);
  } else if (_slotProgress) {
    _slotProgress->SetProgress(found, needed);
    _slotProgress->Hide({this, [this, smoothly] {
                           // The member is emptied as the counter goes, so later calls go straight
                           // to `ShowChecker`, which ignores repeats.
                           Destroy(std::exchange(_slotProgress, nullptr)->Node());
                           ShowChecker(smoothly);
                         }});
  } else {
    ShowChecker(smoothly);
  }
}

void ArmorItemSlot::ShowProgress(int found, int needed) {
  if (!_slotProgress) {
    _slotProgress = Assets::Instantiate<ArmorSlotProgress>("Dialogs/Dig/SlotProgress", Node());
    _slotProgress->Node().SetLocalScale(0);
    _slotProgress->Show();
  }
  _slotProgress->SetProgress(found, needed);
}

void ArmorItemSlot::ShowChecker(bool smoothly) {
  if (_checker) return;
  _checker = Assets::Instantiate("Dialogs/Dig/Checker", Node());
  const auto dialog = Node().GetInParent<ui::Dialog>();
  _checker->Get<Canvas>()->SetLayerAndOrder(dialog->GetSortingLayer(), dialog->GetSortingOrder() + kCheckerOrder);
  // Read before it is set to zero, since the template's own scale is the size at which the pop
  // ends.
  const Vec2 scale = _checker->LocalScale();
  _checker->SetLocalScale(0);
  ui::Pop(true, smoothly, kCheckerTime).Scale(_checkerScaleLtd, _checker, scale);
}

}  // namespace game::side_events
