/*
 * Writes counts as text and runs them from the last target to the new one. Each form of progress
 * ends in Run with a function that formats one number, and all share one stored value and one
 * tween. SetText stops a run but leaves the stored value, so the next run still starts from the
 * last number.
 */
#include "game/ui/widgets/progress/progress_label.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/shell/text/text_extensions.h"
#include "game/ui/animation/transition.h"

namespace game::ui {

REGISTER_CLASS(ProgressLabel);

void ProgressLabel::Describe(Fields<ProgressLabel>& fields) {
  fields.Required("_label", &ProgressLabel::_label);
}

void ProgressLabel::SetProgress(int from, int to, bool smoothly, float time, float delay, Action onComplete,
                                Action onUpdate, Ease easy) {
  // 12 out of 10 is shown as "10/10", and 10 is also what the next run starts from.
  SetProgressMaxMode(std::min(from, to), to, smoothly, time, delay, onComplete, onUpdate, easy);
}

void ProgressLabel::SetProgress(int from, int to, const std::string& prefix, const std::string& postfix, bool smoothly,
                                float time, float delay, Action onComplete, Action onUpdate, Ease easy) {
  // The texts are captured by value, because the tween calls this after the arguments are gone.
  const auto show = [=, this](int number) {
    shell::SetLocalizedText(_label, fmt::format("{}{}/{}{}", prefix, number, to, postfix));
  };
  Run(std::min(from, to), {smoothly, time, delay, easy}, {this, show}, onComplete, smoothly ? onUpdate : nullptr);
}

void ProgressLabel::SetProgress(int progress, bool smoothly, float time, float delay, const std::string& prefix,
                                const std::string& postfix, Action onComplete, Action onUpdate, Ease easy) {
  const auto show = [=, this](int number) { _label->SetText(fmt::format("{}{}{}", prefix, number, postfix)); };
  Run(progress, {smoothly, time, delay, easy}, {this, show}, onComplete, onUpdate);
}

void ProgressLabel::SetProgressMaxMode(int to, int max, bool smoothly, float time, float delay, Action onComplete,
                                       Action onUpdate, Ease easy) {
  const auto show = [this, max](int number) { _label->SetText(fmt::format("{}/{}", number, max)); };
  Run(to, {smoothly, time, delay, easy}, {this, show}, onComplete, smoothly ? onUpdate : nullptr);
}

void ProgressLabel::SetText(std::string_view value) {
  // Without this a running count would write over the text at its next step.
  _changeLtd.Cancel();
  _label->SetText(value);
}

void ProgressLabel::Run(int target, const Transition& transition, Callback<int> show, Action onComplete,
                        Action onUpdate) {
  // If 5 and then 9 are asked for while the label still shows 3, the second run starts from 5.
  const float from = std::exchange(_currentValue, static_cast<float>(target));
  const auto step = [show, onUpdate](float value) {
    // The run is in fractions, so the same number may be written several times, and `onUpdate`
    // follows each step, not each new number.
    show(ToInt(value));
    onUpdate();
  };
  transition.Value(_changeLtd, this, from, _currentValue, Unowned(step), onComplete);
}

}  // namespace game::ui
