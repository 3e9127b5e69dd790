#include "game/board/views/item_cover.h"

#include "engine/core/class_registry.h"


namespace game::board {

namespace {
constexpr float kScaleTime = 0.2f;
}

REGISTER_CLASS(ItemBox);
REGISTER_CLASS(ItemChecker);
REGISTER_CLASS(ItemForGameField);
REGISTER_CLASS(ItemWeb);

void ItemBox::Describe(Fields<ItemBox>& fields) { fields.Required("_box", &ItemBox::_object); }

void ItemChecker::Describe(Fields<ItemChecker>& fields) { fields.Required("_checker", &ItemChecker::_object); }

void ItemForGameField::Describe(Fields<ItemForGameField>& fields) { fields.Required("_obj", &ItemForGameField::_object); }

void ItemWeb::Describe(Fields<ItemWeb>& fields) { fields.Required("_web", &ItemWeb::_object); }

void ItemCover::Show(bool smoothly) {
  _isShown = true;
  ScaleTo(1, smoothly, Ease::OutQuart, {});
}

void ItemCover::Hide(bool smoothly, Action onComplete) {
  _isShown = false;
  ScaleTo(0, smoothly, Ease::InQuart, onComplete);
}

void ItemCover::ScaleTo(float scale, bool smoothly, Ease ease, Action onComplete) {
  _showLtd.Cancel();
  if (smoothly) {
    _showLtd = Tween::Scale(_object, scale, kScaleTime).Ease(ease).OnComplete(onComplete);
    return;
  }
  _object->SetLocalScale(scale);
  onComplete();
}

}  // namespace game::board
