#include "game/castle/story/object_dialog_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "game/shell/log.h"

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
  if (!_frame) return shell::Log::Assert(Node().Name() + " has no frame");
  _frame->Node().SetLocalScale(1 + scaleCoeff);
}

void ObjectDialogItem::Show(bool smoothly, float speed, float delay, Action onComplete, Action onUpdate) {
  if (std::exchange(_showNow, true)) return;
  _scaleLtd.Cancel();
  const auto finish = [this, onComplete, onUpdate] {
    _wasShown = true;
    onUpdate();
    onComplete();
  };
  if (!smoothly) {
    _rectTransform->SetLocalScale(1);
    return finish();
  }
  _scaleLtd = Tween::Scale(_rectTransform, 1, kScaleTime * speed).Delay(delay).Ease(Ease::OutExpo);
  _scaleLtd.OnUpdate(onUpdate).OnComplete({this, finish});
}

void ObjectDialogItem::Hide(bool smoothly, Action onComplete) {
  if (!std::exchange(_showNow, false)) return;
  _scaleLtd.Cancel();
  if (!smoothly) {
    _rectTransform->SetLocalScale(0);
    return onComplete();
  }
  _scaleLtd = Tween::Scale(_rectTransform, 0, kScaleTime).Ease(Ease::InBack).OnComplete(onComplete);
}

}  // namespace game::castle
