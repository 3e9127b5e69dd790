#pragma once

#include "game/castle/story/persons_dialog_content.h"

namespace game::castle {

// The view of one entry of a conversation. Showing a shown entry, or hiding a hidden one, does nothing and does not
// call back. A new entry counts as shown.
class PersonDialogContent : public Component {
 public:
  static void Describe(Fields<PersonDialogContent>& fields);

  castle::TypeContent TypeContent() const { return _typeContent; }

  // In both of these `speed` multiplies the time taken, so 0.1 is ten times as fast.
  virtual void SpeedUp(float /*speed*/) {}
  virtual void Show(bool smoothly, float speed, float delay, Action onComplete = {}, Action onUpdate = {}) = 0;
  virtual void Hide(bool smoothly, Action onComplete = {}) = 0;

 protected:
  static constexpr float kScaleTime = 0.3f;

  castle::TypeContent _typeContent = castle::TypeContent::Message;
  bool _showNow = true;
  bool _wasShown = false;
  Ref<SceneObject> _rectTransform;
  Ref<SceneObject> _root;
};

}  // namespace game::castle
