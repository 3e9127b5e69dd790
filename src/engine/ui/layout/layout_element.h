#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/layout_source.h"

namespace engine {

// States the room its object asks of a layout group or fitter, over what a text or group on the object would ask, or
// takes the object out of its parent's layout. Negative sizes state nothing.
class LayoutElement : public Component, public LayoutSource {
 public:
  static void Describe(Fields<LayoutElement>& fields);

  float MinWidth() const { return _minWidth; }
  void SetMinWidth(float value) { Change(_minWidth, value); }
  float MinHeight() const { return _minHeight; }
  void SetMinHeight(float value) { Change(_minHeight, value); }
  float PreferredWidth() const { return _preferredWidth; }
  void SetPreferredWidth(float value) { Change(_preferredWidth, value); }
  float PreferredHeight() const { return _preferredHeight; }
  void SetPreferredHeight(float value) { Change(_preferredHeight, value); }
  bool IgnoresLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool value);

  LayoutSizes MeasureLayout(Axis axis) const override;
  int LayoutPriority() const override { return 1; }

 protected:
  void WhenEnabled() override { MarkDirty(); }
  void WhenDisabled() override { MarkDirty(); }
  void WhenAnimated() override { MarkDirty(); }

 private:
  void Change(float& size, float value);
  void MarkDirty();

  float _minWidth = -1;
  float _minHeight = -1;
  float _preferredWidth = -1;
  float _preferredHeight = -1;
  float _flexibleWidth = -1;
  float _flexibleHeight = -1;
  bool _ignoreLayout = false;
};

}  // namespace engine
