/*
 * Writes a localized text to the label and then checks every frame whether it still holds.
 * LoadText fetches by id, SetContent keeps the source and its language, and ApplyText writes it
 * and records what the label then contains. Watch compares against that record.
 */
#include "game/ui/widgets/string_getter.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/shell/text/text_extensions.h"
#include "platform/device.h"

namespace game::ui {

REGISTER_CLASS(StringGetter);

void StringGetter::Describe(Fields<StringGetter>& fields) {
  fields.Required("_textId", &StringGetter::_textId).CheckedAs("text");
  fields.Optional("_isUpper", &StringGetter::_isUpper);
}

void StringGetter::LoadText() {
  if (_textId != kNoText) SetContent(shell::GetText(_textId, _isUpper));
}

void StringGetter::SetContent(std::string source) {
  _source = std::move(source);
  _language = shell::TextManager::CurrentLanguage();
  _hasSource = true;
  ApplyText();
}

void StringGetter::WhenCreated() {
  LoadText();
}

void StringGetter::WhenResized() {
  Watch();
}

void StringGetter::WhenDisabled() {
  shell::TextExtensions::RestoreJapaneseBestFit(_text);
}

void StringGetter::LateTick() {
  Watch();
}

void StringGetter::ApplyText() {
  // Looked up on first use, so that SetContent also works before WhenCreated has run.
  if (!_text) _text = Node().Get<Text>();
  shell::SetLocalizedText(_text, _source);
  // Read back from the label, because added line breaks would make a comparison with the source
  // look like a foreign write.
  _appliedText = _text->GetText();
  _settings = _text->Settings();
}

void StringGetter::Watch() {
  if (!_hasSource || !_text) return;
  // Tested before the language, so that a language change never overwrites text that other code
  // has put there.
  if (_text->GetText() != _appliedText) {
    _hasSource = false;
    shell::TextExtensions::RestoreJapaneseBestFit(_text);
  } else if (_language != shell::TextManager::CurrentLanguage()) {
    LoadText();
  } else if (_language == platform::SystemLanguage::Japanese && _settings != _text->Settings()) {
    ApplyText();
  }
}

}  // namespace game::ui
