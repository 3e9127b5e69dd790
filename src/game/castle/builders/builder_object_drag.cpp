/*
 * Starts a drag when the item of an open builder is pressed, moves the item with the pointer, and
 * ends on release or when the pointer strays too far. The drop leaves the item on the target if
 * the owner accepts it; otherwise the item goes home and the open look returns. `_dragNow` and
 * `_wasDragDistanceExceeded` carry the state from one call to the next.
 */
#include "engine/animation/particle_system.h"
#include "engine/input/input.h"
#include "game/castle/builders/builder_button.h"
#include "game/castle/builders/builder_object.h"
#include "game/castle/builders/direction_arrow.h"
#include "game/castle/builders/drag_object.h"
#include "game/castle/builders/drag_target.h"
#include "game/castle/locations/location_configuration_error.h"
#include "game/castle/locations/location_object_settings.h"

namespace game::castle {
namespace {

Ref<DragItem> LoadDragItem(Ref<LocationObjectSettings> settings) {
  // A name from the settings wins over the default for the type. With neither, the null result
  // leaves the drag object empty.
  std::string name = settings->GetBuilderDragName();
  if (name.empty() && settings.Is<BuildObjectSettings>()) name = "Hammer";
  if (name.empty() && settings.Is<PersonObjectSettings>()) name = "Person";
  if (name.empty()) {
    LocationConfigurationError::Report(
        settings, fmt::format("Объект «{}»: укажите Builder Drag Name или используйте BuildObjectSettings либо "
                              "PersonObjectSettings.",
                              settings->AssetName()));
    return nullptr;
  }

  const std::string path = "Locations/BuilderObjects/" + name;
  const Ref<DragItem> item = Assets::Load<DragItem>(path);
  if (!item) {
    LocationConfigurationError::Report(
        settings, fmt::format("Объект «{}»: не найден DragItem по пути {}.", settings->AssetName(), path));
  }
  return item;
}

}  // namespace

void BuilderObject::CreateDragItem() {
  _dragObject->Init(LoadDragItem(_settings));
}

void BuilderObject::CheckTapOutside() {
  if (!_isOpen || _openNow || !Input::WasPointerPressed()) return;
  // After a drag was cut off by distance, the first press to get here is swallowed, so it can't
  // close the builder.
  if (std::exchange(_wasDragDistanceExceeded, false)) return;
  if (!_builderButton->CheckMouseOver() && !_dragObject->CheckMouseOver()) Close(true);
}

void BuilderObject::UpdateDrag() {
  // These conditions gate only the start; setting `LockDrag` in mid-drag doesn't end the drag.
  const bool canStart = _isOpen && !LockDrag && IgnoreTimeLeft() <= 0 && !_dragNow;
  if (canStart && Input::WasPointerPressed() && _dragObject->CheckMouseOver()) StartDrag();
  if (!_dragNow) return;

  const Vec2 pointer = Input::PointerWorldPosition();
  _dragObject->SetPosition(pointer);
  // Tested after the move, so `Drop` judges the latest pointer position, and before the distance,
  // so an ordinary release never sets the flag.
  if (Input::WasPointerReleased()) return Drop();
  if (Distance(_startDragPosition, pointer) > _maxDragDistance) {
    _wasDragDistanceExceeded = true;
    Drop();
  }
}

void BuilderObject::StartDrag() {
  _dragNow = true;
  _wasDragDistanceExceeded = false;
  _startDragPosition = Input::PointerWorldPosition();
  _dragObject->SetDragStay();
  _directionArrow->SetHideStay();
  DisableParticle();
}

void BuilderObject::Drop() {
  _dragNow = false;
  // The owner is asked only when the item lies on the target; a refusal ends like a miss.
  if (_dragTarget->Contains(_dragObject->Node().WorldPosition()) && OnDragComplete()) {
    // Attach first: it cancels a running move, and zero must mean the target's origin, not the old
    // parent's.
    _dragObject->Attach(_dragTarget->Node());
    _dragObject->MoveToPosition(kZero);
    return;
  }
  _dragObject->MoveToPosition(_dragObject->InitPosition());
  _dragObject->SetOpenStay();
  _directionArrow->SetOpenStay();
  if (GetProgress() >= 1) _readyParticle->Play();
}

}  // namespace game::castle
