#pragma once

#include "engine/text/text_layout.h"
#include "game/shell/text/text_manager.h"

namespace engine {
class Text;
}

namespace game::ui {

// Fills the label on its own object with a localized text, and keeps it right when the language or, for Japanese, the
// label's layout changes. Once other code writes to the label, it is left alone.
class StringGetter : public Component {
 public:
  // For a label that extends a captioned template but is filled by code.
  static constexpr int kNoText = 0;

  static void Describe(Fields<StringGetter>& fields);

  int TextId() const { return _textId; }
  // Takes effect with the next `LoadText`.
  void SetTextId(int textId) { _textId = textId; }

  void LoadText();
  void SetContent(std::string source);

 private:
  void WhenCreated() override;
  void WhenResized() override;
  void WhenDisabled() override;
  void LateTick() override;

  void ApplyText();
  void Watch();

  int _textId = kNoText;
  bool _isUpper = false;

  Ref<Text> _text;
  std::string _source;
  // The source with the line breaks that it was given.
  std::string _appliedText;
  platform::SystemLanguage _language{};
  TextSettings _settings;
  bool _hasSource = false;
};

}  // namespace game::ui
