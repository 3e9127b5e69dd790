/*
 * Keeps an underline object fitted to the last line of a text. WhenCreated finds the text, finds
 * or creates the underline and places it; Refresh then measures the layout again late in each
 * frame, so changes of text, size or colour are followed.
 */
#include "game/shell/decorations/ui_text_underline_last_line.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "engine/ui/image.h"

namespace game::shell {

REGISTER_CLASS(UITextUnderlineLastLine);

namespace {

constexpr const char* kUnderlineName = "_Underline";
constexpr Vec2 kTopLeft{0, 1};

// Up to the end of its last character that is not blank.
float InkWidth(const TextLayout& layout, const TextLine& line) {
  // Counts from one past the character, so the unsigned index does not wrap below 0 when the line
  // begins at 0.
  for (size_t i = line.end; i > line.begin; --i) {
    if (IsWhiteSpace(layout.Characters()[i - 1].code)) continue;
    const PlacedCharacter& last = layout.Places()[i - 1];
    // Measured from the line's start: a last character at 110 with an advance of 8, on a line
    // starting at 100, gives 18.
    return last.origin.x + last.advance - line.origin.x;
  }
  return 0;
}

}  // namespace

void UITextUnderlineLastLine::Describe(Fields<UITextUnderlineLastLine>& fields) {
  using Self = UITextUnderlineLastLine;
  fields.Optional("_text", &Self::_text);
  fields.Optional("_underline", &Self::_underline);
  fields.Optional("_thickness", &Self::_thickness);
  fields.Optional("_offset", &Self::_offset);
  fields.Optional("_useTextColor", &Self::_useTextColor);
  fields.Optional("_underlineColor", &Self::_underlineColor);
}

void UITextUnderlineLastLine::WhenCreated() {
  if (!_text) _text = Node().Get<Text>();
  EnsureUnderline();
  Refresh();
}

void UITextUnderlineLastLine::EnsureUnderline() {
  // An existing child of this name is used again, so no second underline is made.
  if (!_underline) _underline = Node().FindChild(kUnderlineName);
  if (!_underline) _underline = SceneObject::Create(kUnderlineName, Node());
  // Refresh places the underline by the line's origin, so it has to hang from the top left corner.
  _underline->SetAnchors(kTopLeft, kTopLeft);
  _underline->SetPivot(kTopLeft);
  _underline->SetAsLastSibling();
  // Keeps the underline from catching clicks, and makes sure of the Image that Refresh uses.
  _underline->GetOrAdd<Image>()->SetRaycastTarget(false);
}

void UITextUnderlineLastLine::Refresh() {
  if (!_text || !_underline) return;
  const TextLayout& layout = _text->GetLayout();
  const TextLine& line = layout.Lines().back();
  // Text that runs over is underlined only as far as the label's width: 120 of ink in a label of
  // 100 gives 100.
  const float width = std::min(InkWidth(layout, line), _text->Node().Size().x);

  // A last line that is blank, or a text that is switched off, hides the underline.
  _underline->SetActive(width > 0 && _text->IsActiveAndEnabled());
  _underline->SetAnchoredPosition(line.origin + kDown * _offset);
  _underline->SetSize({width, _thickness});
  _underline->Get<Image>()->SetColor(_useTextColor ? _text->GetColor() : _underlineColor);
}

}  // namespace game::shell
