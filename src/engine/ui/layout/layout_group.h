#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/alignment.h"
#include "engine/ui/layout/layout_source.h"

namespace engine {

// The base of the components that place their object's children. Inactive children and those whose LayoutElement
// ignores layout are passed over; the others are anchored to the top left corner. A disabled group leaves its
// children where they are.
class LayoutGroup : public Component, public LayoutSource {
 public:
  static void Describe(Fields<LayoutGroup>& fields);

  // The room kept free inside each side.
  float LeftPadding() const { return _paddingLeft; }
  void SetLeftPadding(float value) { Change(_paddingLeft, value); }
  float RightPadding() const { return _paddingRight; }
  void SetRightPadding(float value) { Change(_paddingRight, value); }
  float TopPadding() const { return _paddingTop; }
  void SetTopPadding(float value) { Change(_paddingTop, value); }
  float BottomPadding() const { return _paddingBottom; }
  void SetBottomPadding(float value) { Change(_paddingBottom, value); }

  Alignment Align() const { return _align; }
  void SetAlign(Alignment align) { Change(_align, align); }

  // For Layout: places the children on one axis, and tells whether that decides their size too.
  virtual void Arrange(Axis axis) = 0;
  virtual bool ControlsSize(Axis axis) const = 0;
  static bool TakesPart(const SceneObject& child);

 protected:
  void WhenEnabled() override { MarkDirty(); }
  void WhenDisabled() override { MarkDirty(); }
  void WhenResized() override { MarkDirty(); }
  void WhenChildChanged() override { MarkDirty(); }
  void WhenAnimated() override { MarkDirty(); }

  template <typename T>
  void Change(T& setting, T value) {
    if (setting == value) return;
    setting = value;
    MarkDirty();
  }
  void MarkDirty();
  std::vector<Ref<SceneObject>> Members() const;
  float TotalPadding(Axis axis) const;
  // The group's size without its padding.
  float InnerSize(Axis axis) const;
  // Where something of that size starts when it is aligned inside the padding, from the left or top side.
  float AlignedStart(Axis axis, float size) const;
  // Gives `child` that size and puts its left or top side, as it appears under `scale`, at `start`.
  static void Place(SceneObject& child, Axis axis, float start, float size, float scale = 1);

 private:
  float _paddingLeft = 0;
  float _paddingRight = 0;
  float _paddingTop = 0;
  float _paddingBottom = 0;
  Alignment _align = Alignment::Center;
};

}  // namespace engine
