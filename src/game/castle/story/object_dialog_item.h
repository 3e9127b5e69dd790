#pragma once

#include "engine/animation/tween.h"
#include "game/castle/story/person_dialog_content.h"

namespace engine {
class Image;
}

namespace game::castle {

// A framed picture of something that the story speaks of, in a conversation or in a book.
class ObjectDialogItem : public PersonDialogContent {
 public:
  static void Describe(Fields<ObjectDialogItem>& fields);

  void Init(float scaleCoeff);
  Ref<Image> MiniatureImage() const { return _miniatureImage; }

  void Show(bool smoothly, float speed, float delay, Action onComplete = {}, Action onUpdate = {}) override;
  void Hide(bool smoothly, Action onComplete = {}) override;

 private:
  Ref<Image> _frame;
  Ref<Image> _miniatureImage;
  Tween _scaleLtd;
};

}  // namespace game::castle
