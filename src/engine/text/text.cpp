/*
 * Holds a label's text and style, and caches its layout and preferred sizes until they no longer
 * fit. Changes to the text go through Invalidate, which drops the caches and marks the mesh and
 * the surrounding layout; colours, outline and glyph poses only mark the mesh. GetLayout also
 * rebuilds when the settings differ from those last used, which is how it notices a new size of
 * the node.
 */
#include "engine/text/text.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/ui/layout/layout.h"

namespace engine {

REGISTER_CLASS(Text);

void Text::Describe(Fields<Text>& fields) {
  fields.Base<Graphic>();
  fields.Optional("text", &Text::_text);
  fields.Optional("size", &Text::_fontSize);
  fields.Optional("bold", &Text::_bold);
  fields.Optional("italic", &Text::_italic);
  fields.Optional("align", &Text::_align);
  fields.Optional("lineSpacing", &Text::_lineSpacing);
  fields.Optional("richText", &Text::_richText);
  fields.Optional("wrap", &Text::_wrap);
  fields.Optional("truncate", &Text::_truncate);
  fields.Optional("bestFit", &Text::_bestFit);
  fields.Optional("minSize", &Text::_minSize);
  fields.Optional("maxSize", &Text::_maxSize);
  fields.Optional("outline", &Text::_outline);
  fields.Optional("outlineColor", &Text::_outlineColor);
  fields.Optional("shadow", &Text::_shadow);
  fields.Optional("shadowColor", &Text::_shadowColor);
  fields.Optional("gradient", &Text::_gradient);
  fields.Optional("gradientTop", &Text::_gradientTop);
  fields.Optional("gradientBottom", &Text::_gradientBottom);
}

void Text::SetText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  Invalidate();
}

void Text::SetOutlineColor(Color color) {
  _outlineColor = color;
  SetMeshDirty();
}

void Text::SetOutlineWidth(float width) {
  // Settings leaves the outline out, so neither line breaks nor measured sizes depend on it.
  _outline = width;
  SetMeshDirty();
}

void Text::SetShadowColor(Color color) {
  _shadowColor = color;
  SetMeshDirty();
}

void Text::SetGradientColors(Color top, Color bottom) {
  _gradientTop = top;
  _gradientBottom = bottom;
  SetMeshDirty();
}

void Text::SetGlyphPoses(std::span<const GlyphPose> poses) {
  _poses.assign(poses.begin(), poses.end());
  SetMeshDirty();
}

float Text::PreferredWidth() const {
  if (!_preferredWidth) _preferredWidth = MeasureUnfitted(0).x;
  return *_preferredWidth;
}

float Text::PreferredHeight() const {
  const float width = Node().Size().x;
  // Holds the width in x beside the height measured for it in y: a height found at width 300
  // serves until the node's width is something else.
  if (!_preferredHeight || _preferredHeight->x != width) _preferredHeight = Vec2{width, MeasureUnfitted(width).y};
  return _preferredHeight->y;
}

TextSettings Text::Settings() const {
  return {.extent = Node().Size(),
          .fontSize = _fontSize,
          .align = _align,
          .lineSpacing = _lineSpacing,
          .bold = _bold,
          .italic = _italic,
          .richText = _richText,
          .wrap = _wrap,
          .truncate = _truncate,
          .bestFit = _bestFit,
          .minSize = _minSize,
          .maxSize = BestFitMaxSize()};
}

const TextLayout& Text::GetLayout() const {
  const TextSettings settings = Settings();
  // The text itself is not among the settings, so a new text is noticed only because Invalidate
  // has emptied _layoutSettings.
  if (_layoutSettings != settings) {
    _layout.Build(_text, settings, Font::Default());
    _layoutSettings = settings;
  }
  return _layout;
}

Vec2 Text::Measure(std::string_view text, const TextSettings& settings) {
  // A layout of its own leaves the cached one as it was.
  TextLayout layout;
  layout.Build(text, settings, Font::Default());
  return layout.Size();
}

LayoutSizes Text::MeasureLayout(Axis axis) const {
  return {.min = 0, .preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::WhenEnabled() {
  Graphic::WhenEnabled();
  Layout::MarkDirty(Node());
}

void Text::WhenDisabled() {
  Graphic::WhenDisabled();
  Layout::MarkDirty(Node());
}

void Text::WhenAnimated() {
  Graphic::WhenAnimated();
  // Nothing tells which field was animated, so everything derived from the fields is dropped.
  Invalidate();
}

void Text::Invalidate() {
  _layoutSettings.reset();
  _preferredWidth.reset();
  _preferredHeight.reset();
  SetMeshDirty();
  Layout::MarkDirty(Node());
}

Vec2 Text::MeasureUnfitted(float width) const {
  TextSettings settings = Settings();
  settings.extent = {width, 0};
  // Measures at the largest size allowed instead of the fitted one, which would depend on the very
  // room being asked for. With a size of 20 and a maximum of 60, the text is measured at 60.
  if (settings.bestFit) settings.fontSize = settings.maxSize;
  settings.bestFit = false;
  return Measure(_text, settings);
}

}  // namespace engine
