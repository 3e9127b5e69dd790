/*
 * Builds the drop target's look, either the default mark or a person's face, and grows or shrinks
 * it. The size used by the hit test is fixed in `Init`, so it doesn't follow the scale that `Show`
 * and `Hide` animate.
 */
#include "game/castle/builders/drag_target.h"

#include "engine/core/class_registry.h"
#include "game/castle/locations/location_object_settings.h"
#include "game/ui/animation/transition.h"

namespace game::castle {

REGISTER_CLASS(DragTarget);

void DragTarget::Describe(Fields<DragTarget>& fields) {
  fields.Required("_dummy", &DragTarget::_dummy);
}

void DragTarget::Init(const std::string& targetName) {
  if (targetName == LocationObjectSettings::kDefaultTarget) {
    _target = Assets::Instantiate<Targets::Default>("Locations/BuilderObjects/Targets/Default", _dummy);
  } else {
    const auto person = Assets::Instantiate<Targets::Person>("Locations/BuilderObjects/Targets/Person", _dummy);
    person->Init(targetName);
    _target = person;
  }
  // Needs the node at full scale: measured at scale zero, the size would be zero and `Contains`
  // could never be true.
  _size = Node().Size() * Node().WorldScale();
}

void DragTarget::Show(bool smoothly, float time, float delay, Action onComplete) {
  const auto onGrown = [this, smoothly, onComplete] {
    // The look hears of its arrival only after an animated show, and before the caller's callback.
    if (smoothly && _target) _target->OnShow();
    onComplete();
  };
  ui::Pop(true, smoothly, time, delay).Scale(_scaleLtd, this, kOne, {this, onGrown});
}

void DragTarget::Hide(bool smoothly, float time, float delay, Action onComplete) {
  ui::Pop(false, smoothly, time, delay).Scale(_scaleLtd, this, kZero, std::move(onComplete));
}

void DragTarget::SetSortingLayer(std::string_view layer) {
  if (_target) _target->SetSortingLayer(layer);
}

void DragTarget::SetSortingOrder(int order) {
  if (_target) _target->SetSortingOrder(order);
}

}  // namespace game::castle
