#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::board {

// Something that lies on an item and comes and goes by growing and shrinking.
class ItemCover : public Component {
 public:
  bool IsShown() const { return _isShown; }
  void Show(bool smoothly);
  void Hide(bool smoothly, Action onComplete = {});

 protected:
  Ref<SceneObject> _object;

 private:
  Tween _showLtd;
  bool _isShown = true;
};

// The crate that hides an item until a merge beside it opens it.
class ItemBox : public ItemCover {
 public:
  static void Describe(Fields<ItemBox>& fields);
};

// The tick on an item that an order asks for.
class ItemChecker : public ItemCover {
 public:
  static void Describe(Fields<ItemChecker>& fields);
};

// The mark on an item that belongs on another board.
class ItemForGameField : public ItemCover {
 public:
  static void Describe(Fields<ItemForGameField>& fields);
};

// The cobweb that holds an item in its cell until it is merged.
class ItemWeb : public ItemCover {
 public:
  static void Describe(Fields<ItemWeb>& fields);
};

}  // namespace game::board
