#pragma once

#include "game/prelude.h"

namespace engine {
class Canvas;
}

namespace game::ui {

// Also takes the canvas out of its parent's place in the drawing order.
void MoveToLayer(Canvas& canvas, std::string_view layer);

// The base of a view that its owner places in the drawing order. The kit's views draw where they stand in the tree
// until they are given a layer. Without a canvas the setters do nothing.
class SortedView : public Component {
 public:
  static void Describe(Fields<SortedView>& fields);

  void SetSortingLayerAndOrder(std::string_view layer, int order);
  virtual void SetSortingLayer(std::string_view layer);
  virtual void SetSortingOrder(int order);
  // Empty and 0 without a canvas.
  virtual std::string GetSortingLayer() const;
  int GetSortingOrder() const;

 protected:
  // For a view whose owners are at fault when they sort it without a canvas: that is then reported.
  void ExpectCanvas() { _expectsCanvas = true; }

  Ref<Canvas> _canvas;

 private:
  bool HasCanvas() const;

  bool _expectsCanvas = false;
};

}  // namespace game::ui
