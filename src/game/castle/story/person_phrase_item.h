#pragma once

#include "game/castle/story/person_dialog_content.h"
#include "game/shell/tweens/ltd_manager.h"

namespace engine {
class Animator;
class Canvas;
}  // namespace engine
namespace game::ui {
class ResizableContainer;
class SmoothText;
}  // namespace game::ui

namespace game::castle {

class AvatarPerson;

// A person beside a speech bubble whose text types itself out. The template has the person on the left; for the right
// side the whole body is mirrored, and its texts are mirrored back.
class PersonPhraseItem : public PersonDialogContent {
 public:
  static void Describe(Fields<PersonPhraseItem>& fields);

  // The person's bubble with that face, initialised and hidden. A person without one is an assertion, and gives
  // nothing.
  static Ref<PersonPhraseItem> Create(NamePerson person, EmotionsPerson emotion, Ref<SceneObject> parent,
                                      float scaleCoeff);

  void Init(float scaleCoeff);
  Ref<castle::AvatarPerson> AvatarPerson() const { return _avatarPerson; }
  bool IsLeftOrientation() const { return _isLeftOrientation; }

  void SetMessageLabel(int textId, bool smoothly);
  void SetMessageLabel(bool smoothly, const std::string& text);
  void UpdateSizeItem(bool smoothly, float time, float delay);
  void SetEmotionsPerson(EmotionsPerson emotion);
  void SetOrientation(bool left);
  // The conversation has moved on, so the speaker comes to rest.
  void SetReadState();

  void SpeedUp(float speed) override;
  void Show(bool smoothly, float speed, float delay, Action onComplete = {}, Action onUpdate = {}) override;
  void Hide(bool smoothly, Action onComplete = {}) override;

  void SetSortingLayerAndOrder(std::string_view layer, int order);
  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);

  void SetAnchorMin(Vec2 anchor) { _rectTransform->SetAnchors(anchor, _rectTransform->AnchorMax()); }
  void SetAnchorMax(Vec2 anchor) { _rectTransform->SetAnchors(_rectTransform->AnchorMin(), anchor); }
  void SetAnchoredPosition(Vec2 position) { _rectTransform->SetAnchoredPosition(position); }
  void SetLocalPosition(Vec2 position) { _rectTransform->SetLocalPosition(position); }

 private:
  float Facing() const { return _isLeftOrientation ? 1 : -1; }
  void PlayEntrance(bool isHurried, Action onComplete);
  void CancelTweens();

  Ref<Canvas> _canvas;
  Ref<castle::AvatarPerson> _avatarPerson;
  Ref<ui::SmoothText> _messageLabel;
  Ref<Animator> _animator;
  Ref<ui::ResizableContainer> _rectSizeContainer;
  Ref<ui::ResizableContainer> _textSizeContainer;

  bool _isLeftOrientation = true;
  bool _isRead = false;
  shell::LtdManager _ltd;
};

}  // namespace game::castle
