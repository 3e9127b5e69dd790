#include "game/shell/text/text_extensions.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/text/text.h"
#include "game/shell/text/japanese_text_helper.h"
#include "platform/device.h"
#include "platform/host.h"
#include "platform/services.h"

namespace game::shell::TextExtensions {
namespace {

// A label's best-fit maximum before and after it was fitted to the lines of its text.
struct JapaneseFitState {
  int OriginalMaxSize = 0;
  int AppliedMaxSize = 0;
};

struct JapaneseTextState {
  void ApplyLocalizedText();
  void RestoreBestFit();

  Ref<Text> Label;
  // Without line breaks of ours.
  std::string Source;
  // What the label was given.
  std::string Applied;
  // The label's size when it was last checked; none until the first frame, by which its layout is final.
  std::optional<Vec2> Size;
  std::optional<JapaneseFitState> Fit;
};

void JapaneseTextState::ApplyLocalizedText() {
  RestoreBestFit();
  int fittedSize = 0;
  Applied = JapaneseTextHelper::Wrap(Source, Label, true, fittedSize);
  if (fittedSize > 0) {
    Fit = {Label->BestFitMaxSize(), fittedSize};
    Label->SetBestFitMaxSize(fittedSize);
  }
  Label->SetText(Applied);
}

void JapaneseTextState::RestoreBestFit() {
  if (Fit && Label->BestFitMaxSize() == Fit->AppliedMaxSize) Label->SetBestFitMaxSize(Fit->OriginalMaxSize);
  Fit.reset();
}

// The labels that show Japanese. Before each frame is drawn, those whose size has changed are broken anew.
class JapaneseTexts : public Object {
 public:
  JapaneseTexts() { Runtime::Current().On(Phase::BeforeDraw).Add({this, &JapaneseTexts::UpdateJapaneseTexts}); }

  JapaneseTextState* Find(Ref<Text> label) {
    const auto found = std::ranges::find(_states, label, &JapaneseTextState::Label);
    return found == _states.end() ? nullptr : &*found;
  }

  void StartTrackingJapaneseText(Ref<Text> label, std::string_view source) {
    JapaneseTextState state;
    state.Label = label;
    state.Source = source;
    state.ApplyLocalizedText();
    _states.push_back(std::move(state));
  }

  void StopTrackingJapaneseText(Ref<Text> label) {
    std::erase_if(_states, [&](const JapaneseTextState& state) { return state.Label == label; });
  }

 private:
  void UpdateJapaneseTexts() {
    std::erase_if(_states, [](const JapaneseTextState& state) { return !state.Label; });
    for (JapaneseTextState& state : _states) {
      const Vec2 size = state.Label->Node().Size();
      if (state.Size && Approximately(*state.Size, size)) continue;
      // A text that other code has put there since must not be replaced by the old one.
      if (state.Label->GetText() != state.Applied) continue;
      state.ApplyLocalizedText();
      state.Size = size;
    }
  }

  std::vector<JapaneseTextState> _states;
};

}  // namespace

void SetLocalizedText(Ref<Text> label, std::string_view text) {
  SetLocalizedText(label, text, TextManager::CurrentLanguage());
}

void SetLocalizedText(Ref<Text> label, int textId, bool isUpper) {
  SetLocalizedText(label, GetText(textId, isUpper));
}

void SetLocalizedText(Ref<Text> label, std::string_view text, platform::SystemLanguage language) {
  if (!label) return;
  RestoreJapaneseBestFit(label);
  JapaneseTexts& tracked = PerRun<JapaneseTexts>();
  tracked.StopTrackingJapaneseText(label);
  if (language == platform::SystemLanguage::Japanese) {
    tracked.StartTrackingJapaneseText(label, text);
  } else {
    label->SetText(text);
  }
}

void RestoreJapaneseBestFit(Ref<Text> label) {
  if (!label) return;
  if (JapaneseTextState* state = PerRun<JapaneseTexts>().Find(label)) state->RestoreBestFit();
}

void SetAlpha(Ref<Text> label, float alpha) {
  label->SetAlpha(alpha);
}

Tween LeanAlpha(Ref<Text> label, float alpha, float time, Ease ease) {
  const Color from = label->GetColor();
  return Tween::Value(label, from, from.WithAlpha(Clamp01(alpha)), time, {label.Get(), &Text::SetColor}).Ease(ease);
}

void CopyTextInBuffer(Ref<Text> label) {
  platform::Get().host.CopyToClipboard(label->GetText());
}

}  // namespace game::shell::TextExtensions
