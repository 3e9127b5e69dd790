/*
 * Edits one line of text with a caret and a selection, and shows the part of it that fits the
 * label. Caret, selection start and the first shown position are character indexes into the whole
 * text, while the label's layout counts from the first shown character. Changes of text pass
 * through Replace, which moves the caret and then tells listeners. MoveCaret ends in Refresh,
 * which must fill the label before it places caret and selection, as both are measured from the
 * label's layout.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kBlinkPeriod = 1;

}  // namespace

REGISTER_CLASS(InputField);

void InputField::Describe(Fields<InputField>& fields) {
  fields.Base<Selectable>();
  fields.Required("label", &InputField::_label);
  fields.Optional("placeholder", &InputField::_placeholder);
  fields.Optional("text", &InputField::_text);
  fields.Optional("characterLimit", &InputField::_characterLimit);
  fields.Optional("selectionColor", &InputField::_selectionColor);
}

void InputField::SetText(std::string_view text) {
  // Setting an equal text does nothing, so listeners are not called for it.
  if (_text != text) Replace(0, CountCharacters(_text), text);
}

void InputField::Activate() {
  if (IsInteractable() && IsActiveAndEnabled()) Select();
}

void InputField::SelectAll() {
  if (!_editing) return;
  // Set before the call, because MoveCaret keeps this end when told to keep the selection.
  _selectionStart = 0;
  MoveCaret(CountCharacters(_text), true);
}

void InputField::Deactivate() {
  if (!_editing) return;
  Input::Select(nullptr);
  // A disabled handler is not told that it lost the selection.
  OnDeselect();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  // Tested after the base class has handled the press, so if that selects the field, the same
  // press also places the caret.
  if (!_editing) return;
  const float x = _label->Node().ToLocal(event.position).x;
  const size_t shown = _label->GetLayout().Characters().size();
  // The caret goes to the nearer edge of the character that was hit. With edges at 0, 20 and 40,
  // an x of 15 is past the middle at 10 but not the one at 30, which gives index 1.
  size_t index = 0;
  while (index < shown && x > (CaretX(index) + CaretX(index + 1)) / 2) ++index;
  MoveCaret(_firstShown + index);
}

void InputField::OnKey(Key key) {
  const size_t length = CountCharacters(_text);
  switch (key) {
    case Key::BackQuote:  // It also arrives as text.
      return;
    case Key::Escape:
    case Key::Enter:
      return Deactivate();
    case Key::Backspace:
      if (HasSelection()) return ReplaceSelection({});
      if (_caretIndex > 0) Replace(_caretIndex - 1, 1, {});
      return;
    case Key::Delete:
      if (HasSelection()) return ReplaceSelection({});
      if (_caretIndex < length) Replace(_caretIndex, 1, {});
      return;
    // An arrow first goes to that end of the selection.
    case Key::Left:
      if (HasSelection()) return MoveCaret(std::min(_selectionStart, _caretIndex));
      // The indexes are unsigned, so this stays at 0 where a plain subtraction would wrap around.
      return MoveCaret(std::max<size_t>(_caretIndex, 1) - 1);
    case Key::Right:
      if (HasSelection()) return MoveCaret(std::max(_selectionStart, _caretIndex));
      // MoveCaret stops this at the end of the text.
      return MoveCaret(_caretIndex + 1);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(length);
    case Key::SelectAll:
      return SelectAll();
  }
}

// One character at a time, so that listeners see what they would if it were typed slowly.
void InputField::OnText(std::string_view text) {
  for (const char32_t character : DecodeUtf8(text)) {
    // Checked for each character, since a listener may end the editing halfway through the text.
    if (!_editing || IsControl(character)) continue;
    // Selected characters are about to be replaced and do not count towards the limit. With a
    // limit of 5, a full text with 2 selected counts as 3 and takes another character.
    const size_t selected = std::max(_selectionStart, _caretIndex) - std::min(_selectionStart, _caretIndex);
    const bool isFull =
        _characterLimit > 0 && CountCharacters(_text) - selected >= static_cast<size_t>(_characterLimit);
    if (isFull) return;
    ReplaceSelection(EncodeUtf8({&character, 1}));
  }
}

void InputField::OnSelect() {
  _editing = true;
  MoveCaret(CountCharacters(_text));
}

void InputField::OnDeselect() {
  // If Input::Select has already brought the call here, Deactivate's own call stops at this point
  // and OnEndEdit is raised once.
  if (!_editing) return;
  // Cleared first, so that the refresh in MoveCaret hides the caret and selection. Moving to 0
  // scrolls back to the start of the text.
  _editing = false;
  MoveCaret(0);
  OnEndEdit.Raise(std::string(_text));
}

void InputField::Tick() {
  if (!_editing || !_caret) return;
  // The caret shows during the first half of each period. MoveCaret restarts the period, which
  // keeps it visible while the user types.
  _blinkTime = std::fmod(_blinkTime + Time::UnscaledDelta(), kBlinkPeriod);
  _caret->SetActive(_blinkTime < kBlinkPeriod / 2);
}

void InputField::Replace(size_t first, size_t count, std::string_view replacement) {
  const size_t caret = first + CountCharacters(replacement);
  // Turns character positions into bytes by the sizes of slices. In "aéb", replacing character 2
  // starts at byte 3.
  _text.replace(SliceCharacters(_text, 0, first).size(), SliceCharacters(_text, first, count).size(), replacement);
  MoveCaret(_editing ? caret : 0);
  // Listeners get a copy, since they may set the text in turn.
  OnValueChanged.Raise(std::string(_text));
}

void InputField::ReplaceSelection(std::string_view replacement) {
  const size_t first = std::min(_selectionStart, _caretIndex);
  Replace(first, std::max(_selectionStart, _caretIndex) - first, replacement);
}

void InputField::MoveCaret(size_t position, bool keepsSelection) {
  const size_t length = CountCharacters(_text);
  _caretIndex = std::min(position, length);
  // The text may have become shorter, so a kept selection start is limited to it as well.
  _selectionStart = keepsSelection ? std::min(_selectionStart, length) : _caretIndex;
  _blinkTime = 0;
  Refresh();
}

void InputField::Refresh() {
  if (!_label) return;
  // Without tags and wrapping, the label's characters match those of the shown part one for one,
  // which the index arithmetic needs.
  _label->SetRichText(false);
  _label->SetWrap(false);
  _label->SetText(ScrollToCaret());
  if (_placeholder) _placeholder->SetActive(_text.empty());
  PlaceCaret();
  PlaceSelection();
}

// Returns the part of the text that the label has room for.
std::string_view InputField::ScrollToCaret() {
  const TextSettings settings = _label->Settings();
  // A label without a width has room for everything.
  const auto fits = [&](size_t first, size_t end) {
    const std::string_view part = SliceCharacters(_text, first, end - first);
    return settings.extent.x <= 0 || Text::Measure(part, settings).x <= settings.extent.x;
  };
  const size_t length = CountCharacters(_text);
  // Scrolls left to a caret before the shown part, then right until the text up to the caret fits,
  // then back left while the whole rest still fits. With room for 5 equal characters and the caret
  // at the end of 8, it shows 3 to 8. Once 2 are deleted, it moves back to show 1 to 6.
  _firstShown = std::min(_firstShown, _caretIndex);
  while (_firstShown < _caretIndex && !fits(_firstShown, _caretIndex)) ++_firstShown;
  while (_firstShown > 0 && fits(_firstShown - 1, length)) --_firstShown;
  // The part up to the caret already fits, so it is extended from there.
  size_t end = _caretIndex;
  while (end < length && fits(_firstShown, end + 1)) ++end;
  return SliceCharacters(_text, _firstShown, end - _firstShown);
}

float InputField::CaretX(size_t index) const {
  const TextLayout& layout = _label->GetLayout();
  // Even an empty text has one line, so there is a front.
  const TextLine& line = layout.Lines().front();
  // Past the last character, this is the right end of the line. The width of an unwrapped line
  // includes trailing blanks, so typed spaces move the caret.
  const float x = index < line.end ? layout.Places()[index].origin.x : line.origin.x + line.width;
  return _label->Node().LocalRect().min.x + x;
}

void InputField::PlaceCaret() {
  if (_caret) _caret->SetActive(_editing);
  if (!_editing) return;
  // Created at the first edit as a child of the label, so its position is in the label's space.
  if (!_caret) {
    _caret = SceneObject::Create("Caret", _label->Node());
    _caret->Add<Image>()->SetColor(_label->GetColor());
  }
  const TextLine& line = _label->GetLayout().Lines().front();
  // Half the cap height above the baseline is the middle of the line, because the layout centres
  // capitals in it.
  const float middle = line.origin.y + line.size * Font::Default().CapHeight() / 2;
  _caret->SetSizeDelta({kCaretWidth, line.size * TextLayout::kLineHeight});
  _caret->SetLocalPosition({CaretX(_caretIndex - _firstShown), _label->Node().LocalRect().max.y + middle});
}

// Over the part of the selection that shows.
void InputField::PlaceSelection() {
  const size_t shown = _label->GetLayout().Characters().size();
  // Limits both ends to the shown part: a selection from 2 to 9 with 4 to 8 showing is drawn from
  // 4 to 8. One that lies wholly outside collapses to nothing and is hidden.
  const size_t first = std::clamp(std::min(_selectionStart, _caretIndex), _firstShown, _firstShown + shown);
  const size_t end = std::clamp(std::max(_selectionStart, _caretIndex), _firstShown, _firstShown + shown);
  if (_selection) _selection->SetActive(_editing && first < end);
  if (!_editing || first >= end) return;
  SceneObject& label = _label->Node();
  if (!_selection) {
    _selection = SceneObject::Create("Selection", label.Parent());
    // Takes the label's place among its siblings, which puts the selection just before the label.
    _selection->SetSiblingIndex(label.SiblingIndex());
    _selection->Add<Image>()->SetColor(_selectionColor);
  }
  const float left = CaretX(first - _firstShown);
  const float right = CaretX(end - _firstShown);
  const TextLine& line = _label->GetLayout().Lines().front();
  const float middle = label.LocalRect().max.y + line.origin.y + line.size * Font::Default().CapHeight() / 2;
  _selection->SetSizeDelta({right - left, line.size * TextLayout::kLineHeight});
  // The selection is a sibling of the label and not its child, so the label's coordinates are
  // converted to world space.
  _selection->SetWorldPosition(label.ToWorld({(left + right) / 2, middle}));
}

}  // namespace engine
