/*
 * Shows a picture entry by scaling `_rectTransform` between zero and one, while the enlargement
 * for the screen sits apart on `_root` and `_frame`, so the two scales do not overwrite each
 * other.
 */
#include "game/castle/story/object_dialog_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "game/shell/log.h"
#include "game/ui/animation/transition.h"

namespace game::castle {

REGISTER_CLASS(ObjectDialogItem);

void ObjectDialogItem::Describe(Fields<ObjectDialogItem>& fields) {
  fields.Base<PersonDialogContent>();
  fields.Optional("_frame", &ObjectDialogItem::_frame);
  fields.Optional("_miniatureImage", &ObjectDialogItem::_miniatureImage);
}

void ObjectDialogItem::Init(float scaleCoeff) {
  _showNow = true;
  _root->SetLocalScale(1 + scaleCoeff);
  // The frame is optional in the template, but an item that goes through Init needs one; the root
  // has already been enlarged by then.
  if (!_frame) return shell::Log::Assert(Node().Name() + " has no frame");
  _frame->Node().SetLocalScale(1 + scaleCoeff);
}

void ObjectDialogItem::Show(bool smoothly, float speed, float delay, Action onComplete, Action onUpdate) {
  // The flag starts as true, so an item must be hidden once before its first Show can do anything.
  if (std::exchange(_showNow, true)) return;
  const auto finish = [this, onComplete, onUpdate] {
    _wasShown = true;
    onUpdate();
    onComplete();
  };
  ui::Transition{smoothly, kScaleTime * speed, delay, Ease::OutExpo}.Scale(_scaleLtd, _rectTransform, kOne,
                                                                           {this, finish});
  _scaleLtd.OnUpdate(onUpdate);
}

void ObjectDialogItem::Hide(bool smoothly, Action onComplete) {
  if (!std::exchange(_showNow, false)) return;
  ui::Pop(false, smoothly, kScaleTime).Scale(_scaleLtd, _rectTransform, kZero, onComplete);
}

}  // namespace game::castle
