#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_source.h"

namespace engine {

// Moves, scales and fades one character about its own middle, together with its outline and shadow.
struct GlyphPose {
  Vec2 offset;
  float scale = 1;
  // When set, replaces the alpha of the character's colour.
  std::optional<float> alpha;
  // When set, replaces the character's colour as a colour tag would, over any tag of its own and the gradient.
  std::optional<Color> color;
};

// A label: lays a text out in its object's rectangle and draws it, with an optional outline, drop shadow and gradient.
// It can be measured at any time, also while inactive, and tells layout groups and fitters the room it would like.
//
// A colour tag replaces the label's colour; its alpha is multiplied by the label's. Outline and shadow fade with the
// character they belong to.
class Text : public Graphic, public LayoutSource {
 public:
  static void Describe(Fields<Text>& fields);

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);

  int FontSize() const { return _fontSize; }
  void SetFontSize(int size) { Change(_fontSize, size); }
  Alignment Align() const { return _align; }
  void SetAlign(Alignment align) { Change(_align, align); }
  float LineSpacing() const { return _lineSpacing; }
  bool IsRichText() const { return _richText; }
  void SetRichText(bool value) { Change(_richText, value); }

  // Without these the text overflows its rectangle sideways and downwards.
  bool Wraps() const { return _wrap; }
  void SetWrap(bool value) { Change(_wrap, value); }
  bool Truncates() const { return _truncate; }
  void SetTruncate(bool value) { Change(_truncate, value); }

  bool IsBestFit() const { return _bestFit; }
  void SetBestFit(bool value) { Change(_bestFit, value); }
  int BestFitMinSize() const { return _minSize; }
  void SetBestFitMinSize(int size) { Change(_minSize, size); }
  // The font size, until it is given a value of its own.
  int BestFitMaxSize() const { return _maxSize > 0 ? _maxSize : _fontSize; }
  void SetBestFitMaxSize(int size) { Change(_maxSize, size); }

  bool HasOutline() const { return _outline > 0; }
  Color OutlineColor() const { return _outlineColor; }
  void SetOutlineColor(Color color);
  void SetOutlineWidth(float width);
  bool HasShadow() const { return _shadow != Vec2{}; }
  Color ShadowColor() const { return _shadowColor; }
  void SetShadowColor(Color color);
  // The gradient runs down each line and multiplies the text's colour.
  bool HasGradient() const { return _gradient; }
  Color GradientTop() const { return _gradientTop; }
  Color GradientBottom() const { return _gradientBottom; }
  void SetGradientColors(Color top, Color bottom);

  // One pose for each character, counted as TextLayout does; characters past the last pose are drawn as they are.
  // The poses outlast a change of text.
  void SetGlyphPoses(std::span<const GlyphPose> poses);

  // The width of the text without wrapping, and its height at the rectangle's present width. With best fit, both are
  // for the largest size.
  float PreferredWidth() const;
  float PreferredHeight() const;

  // The label's settings, with the size of its rectangle.
  TextSettings Settings() const;
  // The lines and characters as they are drawn now.
  const TextLayout& GetLayout() const;
  // The room any text would take under any settings.
  static Vec2 Measure(std::string_view text, const TextSettings& settings);

  LayoutSizes MeasureLayout(Axis axis) const override;

 protected:
  void BuildMesh(Mesh& mesh) override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenAnimated() override;

 private:
  enum class Layer { Shadow, Outline, Fill };

  template <typename T>
  void Change(T& setting, T value) {
    if (setting == value) return;
    setting = value;
    Invalidate();
  }
  void Invalidate();
  Vec2 MeasureUnfitted(float width) const;
  void AddLayer(Mesh& mesh, Layer layer) const;
  void AddGlyph(Mesh& mesh, Layer layer, size_t index, Vec2 boxCorner) const;

  std::string _text;
  int _fontSize = 40;
  Alignment _align = Alignment::Center;
  float _lineSpacing = 1;
  bool _bold = false;
  bool _italic = false;
  bool _richText = true;
  bool _wrap = false;
  bool _truncate = false;
  bool _bestFit = false;
  int _minSize = 10;
  int _maxSize = 0;
  float _outline = 0;
  Color _outlineColor{0, 0, 0, 1};
  Vec2 _shadow;
  Color _shadowColor{0, 0, 0, 0.5f};
  bool _gradient = false;
  Color _gradientTop{1, 1, 1, 1};
  Color _gradientBottom{1, 1, 1, 1};
  std::vector<GlyphPose> _poses;

  mutable TextLayout _layout;
  mutable std::optional<TextSettings> _layoutSettings;
  mutable std::optional<float> _preferredWidth;
  // The width that was asked about, and the height at it.
  mutable std::optional<Vec2> _preferredHeight;
};

}  // namespace engine
