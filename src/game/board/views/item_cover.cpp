/*
 * Shows and hides a cover by scaling one object between full size and nothing. The four kinds
 * differ in the field name that the object is read from, while the base class does all the
 * animating.
 */
#include "game/board/views/item_cover.h"

#include "engine/core/class_registry.h"
#include "game/ui/animation/transition.h"

namespace game::board {

namespace {
constexpr float kScaleTime = 0.2f;
}

REGISTER_CLASS(ItemBox);
REGISTER_CLASS(ItemChecker);
REGISTER_CLASS(ItemForGameField);
REGISTER_CLASS(ItemWeb);

void ItemBox::Describe(Fields<ItemBox>& fields) {
  fields.Required("_box", &ItemBox::_object);
}

void ItemChecker::Describe(Fields<ItemChecker>& fields) {
  fields.Required("_checker", &ItemChecker::_object);
}

void ItemForGameField::Describe(Fields<ItemForGameField>& fields) {
  fields.Required("_obj", &ItemForGameField::_object);
}

void ItemWeb::Describe(Fields<ItemWeb>& fields) {
  fields.Required("_web", &ItemWeb::_object);
}

void ItemCover::Show(bool smoothly) {
  // Set ahead of the animation, so IsShown gives the last request, not what is on the screen.
  _isShown = true;
  ui::Transition{smoothly, kScaleTime, 0, Ease::OutQuart}.Scale(_showLtd, _object, kOne);
}

void ItemCover::Hide(bool smoothly, Action onComplete) {
  _isShown = false;
  // The object is only scaled to zero and not destroyed, so Show can bring it back.
  ui::Transition{smoothly, kScaleTime, 0, Ease::InQuart}.Scale(_showLtd, _object, kZero, onComplete);
}

}  // namespace game::board
