#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class Text;

// One line of editable text, shown in a label. It is edited while it is the selected object; Enter, Escape, a press
// elsewhere or being disabled ends that. Of a text too long for the label, the part around the caret shows. A press
// puts the caret where it lands; the whole text can be selected, and whatever is typed then takes its place.
class InputField : public Selectable, public KeyboardHandler {
 public:
  static void Describe(Fields<InputField>& fields);

  // Raised by typing and by SetText alike.
  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnEndEdit;

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);

  bool IsEditing() const { return _editing; }
  // Starts editing, with the caret at the end.
  void Activate();
  void Deactivate();
  void SelectAll();
  bool HasSelection() const { return _selectionStart != _caretIndex; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnKey(Key key) override;
  void OnText(std::string_view text) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void WhenEnabled() override { Refresh(); }
  void WhenDisabled() override { Deactivate(); }
  void WhenResized() override { Refresh(); }
  void Tick() override;

 private:
  void Replace(size_t first, size_t count, std::string_view replacement);
  void ReplaceSelection(std::string_view replacement);
  // Without `keepsSelection`, the selection ends there too.
  void MoveCaret(size_t position, bool keepsSelection = false);
  void Refresh();
  std::string_view ScrollToCaret();
  // In the label's space, the place before the shown character of that index.
  float CaretX(size_t index) const;
  void PlaceCaret();
  void PlaceSelection();

  std::string _text;
  // In characters; 0 sets no limit. It holds for typing only.
  int _characterLimit = 0;
  Ref<Text> _label;
  // Active while the text is empty.
  Ref<SceneObject> _placeholder;

  bool _editing = false;
  size_t _caretIndex = 0;
  // The selection runs between this and the caret, either way round.
  size_t _selectionStart = 0;
  size_t _firstShown = 0;
  Ref<SceneObject> _caret;
  // Drawn behind the label.
  Ref<SceneObject> _selection;
  Color _selectionColor{0.66f, 0.81f, 1, 0.75f};
  float _blinkTime = 0;
};

}  // namespace engine
