#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Canvas;
}  // namespace engine

namespace game::castle {

// The tool that the player drags: a hammer, a speech bubble, or whatever the object's settings name.
class DragItem : public Component {
 public:
  static void Describe(Fields<DragItem>& fields);

  // Sets to work, and gives how long that takes.
  float OnStartBuild();

 private:
  Ref<Animator> _animator;
};

// Holds a builder's drag item: fidgets with it on the button, and follows the pointer in a drag.
class DragObject : public Component {
 public:
  static void Describe(Fields<DragObject>& fields);

  // Without a template it holds nothing, and works all the same.
  void Init(Ref<DragItem> itemTemplate);

  Ref<engine::Canvas> Canvas() const { return _canvas; }
  // The local position that it returns to.
  Vec2 InitPosition() const { return _initPosition; }
  Vec2 Size() const { return _size; }
  bool CheckMouseOver() const;

  // Each of these cancels a running move.
  void SetPosition(Vec2 worldPosition);
  void MoveToPosition(Vec2 localPosition, Action onComplete = {});
  void Attach(Ref<SceneObject> parent);
  // Leans towards `to`; the item stays upright.
  void UpdateRotation(Vec2 from, Vec2 to);
  float OnStartBuild();

  void SetDragStay();
  void SetOpenStay();
  void SetReadyStay();
  void SetCloseStay();

 private:
  void SetStay(const std::string& trigger, int order);

  Ref<SceneObject> _root;
  Ref<Animator> _animator;
  Ref<engine::Canvas> _canvas;

  Ref<DragItem> _dragItem;
  Vec2 _initPosition;
  Vec2 _size;
  Tween _moveLtd;
};

}  // namespace game::castle
