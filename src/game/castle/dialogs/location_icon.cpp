/*
 * Switches a location's picture between colour and grey by passing the calls on to a
 * GrayscaleObjects component, which Init has to prepare before either change is asked for.
 */
#include "game/castle/dialogs/location_icon.h"

#include "engine/core/class_registry.h"
#include "game/ui/effects/grayscale_objects.h"

namespace game::castle {
namespace {

constexpr float kGrayIntensity = 0.8f;

}  // namespace

REGISTER_CLASS(LocationIcon);

void LocationIcon::Describe(Fields<LocationIcon>& fields) {
  fields.Required("_grayscaleObjects", &LocationIcon::_grayscaleObjects);
}

void LocationIcon::Init() {
  _grayscaleObjects->InitComponents();
}

void LocationIcon::MakeColor() {
  _grayscaleObjects->MakeColor(false);
}

void LocationIcon::MakeGray() {
  _grayscaleObjects->MakeGray(false, kGrayIntensity);
}

}  // namespace game::castle
