#pragma once

#include "engine/animation/tween.h"
#include "game/shell/text/text_manager.h"

namespace engine {
class Text;
}

// Filling labels. Every localized text goes through `SetLocalizedText`, because Japanese must be broken into lines by
// its own rules, and again whenever the label changes size.
namespace game::shell::TextExtensions {

// These do nothing without a label.
void SetLocalizedText(Ref<Text> label, std::string_view text);
void SetLocalizedText(Ref<Text> label, int textId, bool isUpper = false);
void SetLocalizedText(Ref<Text> label, std::string_view text, platform::SystemLanguage language);

// Gives a label back the best-fit maximum that it had before a Japanese text was squeezed onto one line.
void RestoreJapaneseBestFit(Ref<Text> label);

void SetAlpha(Ref<Text> label, float alpha);
Tween LeanAlpha(Ref<Text> label, float alpha, float time, Ease ease = Ease::Linear);
// To the clipboard.
void CopyTextInBuffer(Ref<Text> label);

}  // namespace game::shell::TextExtensions

namespace game::shell {
using TextExtensions::SetLocalizedText;
}
